#pragma once

#include <string>
#include <string_view>

#include "foundation/scenes/run_long.hpp"
#include "platform/storage.hpp"

class FileBasedPrefsSaveFileModel;
class NoticeTextManager;

/// The store of the player's core progress: four typed maps, each with its own keys.
///
/// It is loaded on first use, from the save file or else from its mirror in the preferences. Setting a value changes
/// memory only; `ManualySave` writes both. Most code reaches it through the properties of saved.hpp.
class FileBasedPrefs {
public:
    enum class SaveState { notExist, nullOrEmpty, broken, ok };

    static constexpr std::string_view SaveFileName = "saveData.json";
    /// Where early versions kept it.
    static constexpr std::string_view OldSaveFileName = "files/saveData.json";
    /// The preference that holds the mirror.
    static constexpr std::string_view saveKey = "KitchoraData";
    /// The preference that is set while the file is older than the mirror.
    static constexpr std::string_view staleKey = "IsSaveFileStale";

    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetString(std::string_view key, std::string_view value = "");
    static void SetInt(std::string_view key, int value = 0);
    static void SetFloat(std::string_view key, float value = 0);
    static void SetBool(std::string_view key, bool value = false);

    static bool HasKey(std::string_view key);
    static bool HasKeyForString(std::string_view key);
    static bool HasKeyForInt(std::string_view key);
    static bool HasKeyForFloat(std::string_view key);
    static bool HasKeyForBool(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteString(std::string_view key);
    static void DeleteInt(std::string_view key);
    static void DeleteFloat(std::string_view key);
    static void DeleteBool(std::string_view key);
    /// Empties the store, on disk too.
    static void DeleteAll();

    /// Loads the store now, if it is not yet. A save may bring preferences back, so this comes before anything
    /// reads them.
    static void Load();
    /// Writes the store and, with it, all preferences. When the preferences cannot be written, the file takes them
    /// along. False when neither could be written.
    static bool ManualySave();
    /// How the last save went: written, or why it reached no disk.
    static platform::WriteResult LastSave();
    /// Raised as a save begins, for what keeps a value in memory as it changes and stores it only to be saved.
    static engine::Signal<>& Saving();
    static std::string GetSaveFileAsJson();
    /// Replaces what is on disk, to be loaded at the next access.
    static void OverwriteLocalSaveFile(std::string_view data);
    /// Its own inverse, keyed by the settings' codeword. Saves are stored plain, so the store does not use it.
    static std::u16string DataScrambler(std::u16string data);

    // How the load went.
    static bool LoadFinished();
    static SaveState FileState();
    static SaveState MirrorState();

private:
    static FileBasedPrefsSaveFileModel& GetSaveFile();
};

/// Saves whenever the game may be about to lose the chance, and tells the player, once, when saves reach no disk.
/// Play goes on, and every save tries again.
class FileBasedPrefsQuitListener : public RunLong<FileBasedPrefsQuitListener> {
public:
    /// While the test holds, the scene is being left, and would take a notice with it. The loading code sets it.
    static void SetSceneChangeTest(bool (*test)());

    void Describe(engine::Schema& schema) override;
    void OnFrame() override;
    void OnPause(bool) override { FileBasedPrefs::ManualySave(); }
    void OnFocus(bool) override { FileBasedPrefs::ManualySave(); }
    void OnQuit() override { FileBasedPrefs::ManualySave(); }

private:
    engine::Asset<NoticeTextManager> notices;
    // By the cause.
    engine::Term noSpaceText, deniedText, failedText;
    bool hasTold = false;
};
