#include "foundation/save/file_based_prefs.hpp"

#include <optional>

#include "belko_assets/storage/prefs.hpp"
#include "engine/data/json.hpp"
#include "foundation/save/save_file_model.hpp"
#include "foundation/windows/notice.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "platform/storage.hpp"

namespace {

using Model = FileBasedPrefsSaveFileModel;
using SaveState = FileBasedPrefs::SaveState;

const engine::Registration<FileBasedPrefsQuitListener> registration;

const PrefBool isFileStale{std::string(FileBasedPrefs::staleKey)};
/// Set once the old location is not worth another look.
const PrefBool arePathsEqual{"ArePathsEqual"};
/// How many saves have had to carry the preferences in the file. The preferences on disk have a lower count only while
/// the file is ahead of them.
const PrefInt carryingSaves{"SavesCarryingPreferences"};

/// The key of the file's text map under which a save carries the preferences that it could not write where they belong.
constexpr std::string_view carriedKey = "CarriedPreferences";

struct Store {
    std::optional<Model> latestData;
    SaveState fileState = SaveState::ok, mirrorState = SaveState::ok;
    bool loadFinished = false;
    platform::WriteResult lastSave = platform::WriteResult::Written;
};

/// What a carried snapshot says of itself.
struct CarriedCount {
    int count = 0;

    void Describe(engine::Schema& schema) { schema.Field(carryingSaves.Key(), count); }
};

/// One of the places where a save may be, and what was found there.
struct Source {
    SaveState state;
    std::optional<Model> model{};
};

void LogException(std::string_view message) {
    engine::Log::Write(engine::LogLevel::exception, message);
}

Source Parse(std::string_view text, std::string_view complaint) {
    if (text.empty() || text == "null") return {SaveState::nullOrEmpty};
    try {
        return {SaveState::ok, Model::FromJson(text)};
    } catch (const engine::JsonError& error) {
        LogException(fmt::format("{} IN WRONG FORMAT: {}", complaint, error.what()));
        return {SaveState::broken};
    }
}

bool FlushPreferences() {
    if (platform::Prefs().Flush()) return true;
    LogException("Saving to the preferences failed");
    return false;
}

/// Every save tries the file again, whatever became of the last: the player may have made room, or given the right.
platform::WriteResult WriteFile(std::string_view data) {
    const auto result = platform::Files().Write(FileBasedPrefs::SaveFileName, data);
    if (result == platform::WriteResult::Written) return result;
    LogException(result == platform::WriteResult::Denied ? "The save file may not be written"
                                                         : "Writing the save file failed");
    return result;
}

/// The file with the preferences inside, all but the mirror, which is the file itself.
std::string Carrying(std::string_view data) {
    ++carryingSaves;
    isFileStale = false;
    Model model = Model::FromJson(data);
    model.UpdateOrAddData(carriedKey, platform::Prefs().Snapshot(FileBasedPrefs::saveKey));
    return model.ToJson();
}

platform::WriteResult WriteFileCarryingPreferences(std::string_view data) {
    try {
        return WriteFile(Carrying(data));
    } catch (const engine::JsonError&) {
        return platform::WriteResult::Failed;  // no save, so nothing that could carry them
    }
}

/// The mirror goes first, and marks the file as stale until that has caught up. So whether the file's write fails or
/// the process dies during it, the next start takes the mirror, which agrees with the other preferences.
///
/// When the preferences cannot be written, the file takes them along, so that one write keeps both. Were it written
/// alone, the next start would find progress ahead of the preferences that go with it: goods granted but the receipt
/// not marked as granted, coins paid but still pending, a reward taken but not marked as taken; and all paid again.
platform::WriteResult WriteToSaveFile(std::string_view data) {
    const bool isFileCurrent = platform::Files().Read(FileBasedPrefs::SaveFileName) == data;
    platform::Prefs().SetString(FileBasedPrefs::saveKey, data);
    isFileStale = !isFileCurrent;
    if (!FlushPreferences()) return WriteFileCarryingPreferences(data);

    if (!isFileCurrent && WriteFile(data) == platform::WriteResult::Written) {
        isFileStale = false;
        FlushPreferences();
    }
    return platform::WriteResult::Written;
}

void Record(platform::WriteResult result) {
    engine::Slot<Store>().lastSave = result;
}

/// A file that carries preferences brings them back, unless they have been written since it was.
void CatchUpPreferences(Model& file) {
    const std::string carried = file.GetValueFromKey(carriedKey, std::string());
    if (carried.empty()) return;
    file.Delete<std::string>(carriedKey);
    try {
        if (engine::FromJson<CarriedCount>(carried).count <= carryingSaves) return;
    } catch (const engine::JsonError&) {
        return;
    }
    if (!platform::Prefs().ReplaceWith(carried)) return;
    platform::Prefs().SetString(FileBasedPrefs::saveKey, file.ToJson());
    engine::Log::Info("The preferences were behind the save file, and have caught up with it");
}

Source ReadFile(std::string_view name) {
    if (!platform::Files().Exists(name)) return {SaveState::notExist};
    const auto text = platform::Files().Read(name);
    return text ? Parse(*text, "SAVE FILE") : Source{SaveState::broken};
}

/// A good file in the old place is moved to the present one; a bad one must not reach the mirror.
Source ReadOrMoveFile() {
    auto& files = platform::Files();
    if (files.Exists(FileBasedPrefs::SaveFileName) || arePathsEqual) return ReadFile(FileBasedPrefs::SaveFileName);

    Source old = ReadFile(FileBasedPrefs::OldSaveFileName);
    if (!old.model) return old;
    const std::string text = old.model->ToJson();
    if (WriteToSaveFile(text) != platform::WriteResult::Written) return old;
    files.Remove(FileBasedPrefs::OldSaveFileName);
    if (!files.Exists(FileBasedPrefs::SaveFileName)) {
        arePathsEqual = true;
        WriteToSaveFile(text);
    }
    return old;
}

/// Before the store starts over, what could not be read is kept beside, as damaged preferences are: it is the player's
/// progress, and it may yet be mended by hand.
void KeepDamaged(const Source& file, const Source& mirror) {
    auto& files = platform::Files();
    const std::string keptFile = std::string(FileBasedPrefs::SaveFileName) + ".damaged";
    if (file.state == SaveState::broken && files.Exists(FileBasedPrefs::SaveFileName)) {
        if (files.Rename(FileBasedPrefs::SaveFileName, keptFile))
            engine::Log::Error("{} cannot be read; kept as {}", FileBasedPrefs::SaveFileName, keptFile);
        else
            LogException(fmt::format("{} cannot be read, nor kept aside", FileBasedPrefs::SaveFileName));
    }
    // The mirror is a preference, which the next save would write over.
    const std::string keptMirror = std::string(FileBasedPrefs::saveKey) + ".damaged";
    if (mirror.state == SaveState::broken &&
        files.Write(keptMirror, platform::Prefs().GetString(FileBasedPrefs::saveKey)) == platform::WriteResult::Written)
        engine::Log::Error("The save's mirror cannot be read; kept as {}", keptMirror);
}

Source ReadMirror() {
    if (!platform::Prefs().HasKey(FileBasedPrefs::saveKey)) return {SaveState::notExist};
    return Parse(platform::Prefs().GetString(FileBasedPrefs::saveKey), "SAVE MIRROR");
}

void LoadInto(Store& store) {
    Source file = ReadOrMoveFile();
    Source mirror = ReadMirror();
    if (!file.model) store.fileState = file.state;
    if (!mirror.model) store.mirrorState = mirror.state;
    if (file.model) CatchUpPreferences(*file.model);

    const bool mirrorWins = mirror.model && (!file.model || isFileStale);
    store.latestData = std::move(mirrorWins ? mirror.model : file.model);
    if (!store.latestData) {
        KeepDamaged(file, mirror);
        FileBasedPrefs::DeleteAll();
    }
    store.loadFinished = true;
}

}  // namespace

FileBasedPrefsSaveFileModel& FileBasedPrefs::GetSaveFile() {
    auto& store = engine::Slot<Store>();
    if (!store.latestData) LoadInto(store);
    return *store.latestData;
}

std::string FileBasedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetSaveFile().GetValueFromKey(key, std::string(defaultValue));
}
int FileBasedPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetSaveFile().GetValueFromKey(key, defaultValue);
}
float FileBasedPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetSaveFile().GetValueFromKey(key, defaultValue);
}
bool FileBasedPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetSaveFile().GetValueFromKey(key, defaultValue);
}

void FileBasedPrefs::SetString(std::string_view key, std::string_view value) {
    GetSaveFile().UpdateOrAddData(key, std::string(value));
}
void FileBasedPrefs::SetInt(std::string_view key, int value) {
    GetSaveFile().UpdateOrAddData(key, value);
}
void FileBasedPrefs::SetFloat(std::string_view key, float value) {
    GetSaveFile().UpdateOrAddData(key, value);
}
void FileBasedPrefs::SetBool(std::string_view key, bool value) {
    GetSaveFile().UpdateOrAddData(key, value);
}

bool FileBasedPrefs::HasKey(std::string_view key) {
    return GetSaveFile().Has<std::string, int, float, bool>(key);
}
bool FileBasedPrefs::HasKeyForString(std::string_view key) {
    return GetSaveFile().Has<std::string>(key);
}
bool FileBasedPrefs::HasKeyForInt(std::string_view key) {
    return GetSaveFile().Has<int>(key);
}
bool FileBasedPrefs::HasKeyForFloat(std::string_view key) {
    return GetSaveFile().Has<float>(key);
}
bool FileBasedPrefs::HasKeyForBool(std::string_view key) {
    return GetSaveFile().Has<bool>(key);
}

void FileBasedPrefs::DeleteKey(std::string_view key) {
    GetSaveFile().Delete<std::string, int, float, bool>(key);
}
void FileBasedPrefs::DeleteString(std::string_view key) {
    GetSaveFile().Delete<std::string>(key);
}
void FileBasedPrefs::DeleteInt(std::string_view key) {
    GetSaveFile().Delete<int>(key);
}
void FileBasedPrefs::DeleteFloat(std::string_view key) {
    GetSaveFile().Delete<float>(key);
}
void FileBasedPrefs::DeleteBool(std::string_view key) {
    GetSaveFile().Delete<bool>(key);
}

void FileBasedPrefs::Load() {
    GetSaveFile();
}

void FileBasedPrefs::DeleteAll() {
    Record(WriteToSaveFile(engine::Slot<Store>().latestData.emplace().ToJson()));
}

bool FileBasedPrefs::ManualySave() {
    Saving().Raise();
    Record(WriteToSaveFile(GetSaveFile().ToJson()));
    return LastSave() == platform::WriteResult::Written;
}

platform::WriteResult FileBasedPrefs::LastSave() {
    return engine::Slot<Store>().lastSave;
}

engine::Signal<>& FileBasedPrefs::Saving() {
    struct SaveSignal {
        engine::Signal<> saving;
    };
    return engine::Slot<SaveSignal>().saving;
}

std::string FileBasedPrefs::GetSaveFileAsJson() {
    GetSaveFile();
    return platform::Files().Read(SaveFileName).value_or("");
}

void FileBasedPrefs::OverwriteLocalSaveFile(std::string_view data) {
    Record(WriteToSaveFile(data));
    engine::Slot<Store>().latestData.reset();
}

std::u16string FileBasedPrefs::DataScrambler(std::u16string data) {
    const std::string& codeword = platform::Config().saveCodeword;
    for (std::size_t i = 0; i < data.size() && !codeword.empty(); ++i)
        data[i] ^= char16_t(codeword[i % codeword.size()]);
    return data;
}

bool FileBasedPrefs::LoadFinished() {
    return engine::Slot<Store>().loadFinished;
}

SaveState FileBasedPrefs::FileState() {
    return engine::Slot<Store>().fileState;
}

SaveState FileBasedPrefs::MirrorState() {
    return engine::Slot<Store>().mirrorState;
}

namespace {
struct SceneChangeTest {
    bool (*isChanging)() = [] { return false; };
};
}  // namespace

void FileBasedPrefsQuitListener::SetSceneChangeTest(bool (*test)()) {
    engine::Slot<SceneChangeTest>().isChanging = test;
}

void FileBasedPrefsQuitListener::Describe(engine::Schema& schema) {
    schema.Required("notices", notices);
    schema.Required("noSpaceText", noSpaceText);
    schema.Required("deniedText", deniedText);
    schema.Required("failedText", failedText);
}

void FileBasedPrefsQuitListener::OnFrame() {
    using platform::WriteResult;
    const WriteResult lastSave = FileBasedPrefs::LastSave();
    if (lastSave == WriteResult::Written) {
        hasTold = false;
        return;
    }
    if (hasTold || !notices->CanShow() || engine::Slot<SceneChangeTest>().isChanging()) return;
    hasTold = true;
    const engine::Term& text = lastSave == WriteResult::Full     ? noSpaceText
                               : lastSave == WriteResult::Denied ? deniedText
                                                                 : failedText;
    notices->ShowNotice(text.Translate());
}
