/*
 * Downloads the files that a catalogue lists under each label, stores them in one folder per
 * version and mounts the complete folders into the game. Initialize reads the stored catalogue and
 * the verdicts of earlier runs, fetches a newer catalogue and mounts what is cached; Download
 * fetches what one label still lacks, file by file, and then mounts it. A version mounted for the
 * first time is on trial until a scene has been shown with it. It then becomes trusted, or, if it
 * fails, is set aside and its folder removed. The verdicts are kept in storage, so they outlast a
 * crash.
 */
#include "platform/desktop/cached_content_delivery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/core/log.hpp"
#include "engine/data/content.hpp"
#include "engine/data/content_judge.hpp"
#include "engine/data/json_reader.hpp"
#include "platform/crypto.hpp"

namespace platform {
namespace {

constexpr std::string_view catalogueName = "downloads/catalogue.json";
constexpr std::string_view contentPrefix = "content/";
constexpr std::string_view setAsideName = "downloads/set_aside.json", onTrialName = "downloads/on_trial.json",
                           trustedName = "downloads/shown.json";
/// A version is set aside only after a second start in a row has stopped with it on trial: a player who quits, or a
/// system that ends the game, while a new version is on its way is not a fault of that version.
constexpr int stopsThatSetAside = 2;
constexpr float catalogueTimeout = 5;  // the boot waits for it

/// Named after what it holds, so that a changed label never meets its old files.
std::string FolderFor(const std::vector<RemoteFile>& files) {
    // The zero bytes keep neighbours apart: without them the path "ab" with hash "c" would read
    // the same as "a" with "bc". The order of the files counts as well.
    std::string listing;
    for (const RemoteFile& file : files) listing += file.path + '\0' + file.sha256 + '\0';
    return "downloads/" + Sha256Hex(listing).substr(0, 32);
}

/// Hands what one of the folder's own lists holds to `read`. One that is damaged, in its text or its shape, is read as
/// empty, and says why.
template <class T>
T ReadList(const Storage& storage, std::string_view name, const std::function<void(const nlohmann::json&, T&)>& read) {
    T list;
    if (const auto text = storage.Read(name)) {
        try {
            read(engine::ReadJsonText(*text), list);
        } catch (const std::exception& error) {
            engine::Log::Warning("{} is damaged, and is read as empty: {}", name, error.what());
            // The reader may have filled part of the list before it threw.
            list = {};
        }
    }
    return list;
}

std::set<std::string> ReadFolders(const Storage& storage, std::string_view name) {
    return ReadList<std::set<std::string>>(storage, name,
                                           [](const nlohmann::json& json, auto& folders) { json.get_to(folders); });
}

void WriteFolders(Storage& storage, std::string_view name, const std::set<std::string>& folders) {
    // An empty list is stored as no file at all, which ReadList gives back as empty.
    if (folders.empty())
        storage.Remove(name);
    else
        storage.Write(name, nlohmann::json(folders).dump());
}

/// The folders on trial, with the starts that stopped with them so. The versions before this one kept a list alone,
/// of folders with one such start each.
std::map<std::string, int> ReadTrial(const Storage& storage) {
    return ReadList<std::map<std::string, int>>(storage, onTrialName, [](const nlohmann::json& json, auto& trial) {
        // The older form ["a", "b"] is read as a: 1, b: 1.
        if (json.is_array())
            for (const std::string& folder : json.get<std::set<std::string>>()) trial[folder] = 1;
        else
            json.get_to(trial);
    });
}

/// Why the files of a listing cannot all be stored in one folder, or nothing.
std::string ClashIn(const std::vector<RemoteFile>& files) {
    std::set<std::string_view> paths;
    for (const RemoteFile& file : files)
        if (!paths.insert(file.path).second) return fmt::format("it lists {} twice", file.path);
    // Looks up every leading part of a path: for "a/b/c" these are "a" and "a/b". It needs the
    // complete set, so it runs after the loop above, and the order of the listing does not matter.
    for (const std::string_view path : paths)
        for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1))
            if (paths.contains(path.substr(0, slash)))
                return fmt::format("it lists {} as a file and as the folder of {}", path.substr(0, slash), path);
    return {};
}

}  // namespace

CachedContentDelivery::CachedContentDelivery(Network& network, Storage& storage, std::string catalogueUrl, Mount mount,
                                             Mount unmount)
    : network(network),
      storage(storage),
      catalogueUrl(std::move(catalogueUrl)),
      mount(std::move(mount)),
      unmount(std::move(unmount)) {}

void CachedContentDelivery::AddToContent(const std::filesystem::path& contentRoot) {
    engine::Content::ReadAll(contentRoot);
    engine::Content::AddRoot(contentRoot);
    try {
        engine::ContentJudge::JudgeFolder(contentRoot);
    } catch (const engine::ContentError&) {
        // The root is taken out again before the error goes on to the caller, so a refused folder
        // does not stay among the roots. MountAll catches this type of error from its mount
        // function.
        engine::Content::RemoveRoot(contentRoot);
        throw;
    }
}

Task<> CachedContentDelivery::Initialize() {
    if (catalogueUrl.empty()) return Task<>::Completed();
    if (const auto text = storage.Read(catalogueName)) {
        std::string whyNot;
        catalogue = ContentCatalogue::Parse(*text, &whyNot).value_or(ContentCatalogue());
        if (!whyNot.empty()) engine::Log::Warning("{} is refused, and read as empty: {}", catalogueName, whyNot);
    }
    // Once per run: after the first mount the trial file describes the present run, and reading it
    // again would count this run as one that stopped.
    if (!std::exchange(hasReadTrial, true)) {
        // Both lists, and the catalogue above, must be read before the trial. SetFolderAside
        // writes the lists back whole, so entries not yet read would be lost, and it takes the
        // label's name for the log from the catalogue.
        setAside = ReadFolders(storage, setAsideName);
        trusted = ReadFolders(storage, trustedName);
        for (const auto& [folder, stops] : ReadTrial(storage)) {
            // A folder can be in both files when the game stopped between the two steps that end
            // ConfirmMounted. Trust wins.
            if (trusted.contains(folder)) continue;
            // A first trial is stored as 1. If the game stops, the next start reads 1 and
            // remembers it, and mounting stores 2; if that start stops too, the one after reads 2
            // and sets the folder aside here.
            if (stops >= stopsThatSetAside)
                SetFolderAside(folder, "the game stopped twice before it had shown a scene with it");
            else
                earlierStops[folder] = stops;
        }
        // The counts now live in `earlierStops`, and MountAll writes the file anew when it mounts
        // a folder that is not trusted.
        storage.Remove(onTrialName);
    }

    // Copies of a task share their state: the callback completes its own copy, and the caller sees
    // it through the one returned.
    const Task<> task;
    network.Send({.url = catalogueUrl, .timeout = catalogueTimeout, .maxReplySize = ContentCatalogue::maxSize},
                 [this, task](const HttpReply& reply) {
                     // Starts as the transport's error; after a successful reply, Parse can put
                     // its own reason here.
                     std::string whyNot = reply.error;
                     auto fetched = reply.result == HttpResult::Success ? ContentCatalogue::Parse(reply.body, &whyNot)
                                                                        : std::nullopt;
                     if (fetched) {
                         Adopt(std::move(*fetched));
                         task.Complete();
                     } else {
                         task.Fail(whyNot.empty() ? "Malformed" : whyNot);
                         engine::Log::Warning("The content catalogue was not updated: {}", task.Error());
                     }
                     // Runs after a failed fetch too, so a start without a connection still mounts
                     // what the last known catalogue lists and the disk holds.
                     MountCachedLabels();
                 });
    return task;
}

void CachedContentDelivery::Adopt(ContentCatalogue newCatalogue) {
    const std::string text = newCatalogue.ToJson();
    if (text == catalogue.ToJson()) return;
    storage.Write(catalogueName, text);

    // Compares folders, not labels, so files that move to another label are kept. If the old
    // catalogue has A in folder x and B in y, and the new one has A in z and C in y, x alone is
    // removed.
    std::set<std::string> outdated, listed;
    for (const auto& [label, files] : catalogue.labels) outdated.insert(FolderFor(files));
    for (const auto& [label, files] : newCatalogue.labels) listed.insert(FolderFor(files));
    for (const std::string& folder : listed) outdated.erase(folder);
    for (const std::string& folder : outdated) storage.Remove(folder);
    catalogue = std::move(newCatalogue);
    // Versions that are no longer listed need not be remembered.
    const auto unlisted = [&](const std::string& folder) { return !listed.contains(folder); };
    if (std::erase_if(setAside, unlisted) > 0) WriteFolders(storage, setAsideName, setAside);
    if (std::erase_if(trusted, unlisted) > 0) WriteFolders(storage, trustedName, trusted);
}

void CachedContentDelivery::MountCachedLabels() {
    std::vector<std::string> folders;
    // Both tests are needed: a label without files, or one set aside, gets a job with nothing
    // missing but also with no folder.
    for (const auto& [label, files] : catalogue.labels)
        if (const Job job = JobFor(label); job.missing.empty() && !job.folder.empty()) folders.push_back(job.folder);
    MountAll(folders);
}

void CachedContentDelivery::MountOnce(const std::string& folder) {
    if (!folder.empty()) MountAll({folder});
}

void CachedContentDelivery::MountAll(const std::vector<std::string>& folders) {
    std::vector<std::string> fresh;
    // The insertion also filters duplicates, so two labels with the same files lead to one mount.
    // The folder counts as mounted before the mount is tried, which is why SetFolderAside also
    // unmounts one whose mount failed.
    for (const std::string& folder : folders)
        if (!setAside.contains(folder) && mounted.insert(folder).second) fresh.push_back(folder);
    if (fresh.empty()) return;
    // On trial before they are seen, so that a crash on the way is laid at their door. A version that has shown a
    // scene has been seen to work, and a later stop is not its fault.
    bool isTrying = false;
    for (const std::string& folder : fresh) {
        if (trusted.contains(folder)) continue;
        const auto earlier = earlierStops.find(folder);
        // The present run is counted in advance, because a crash would leave no chance to do it: 1
        // on a first trial, 2 after one earlier stop.
        onTrial[folder] = 1 + (earlier != earlierStops.end() ? earlier->second : 0);
        isTrying = true;
    }
    if (isTrying) WriteTrial();
    for (const std::string& folder : fresh) {
        try {
            mount(storage.PathOf(folder));
        } catch (const engine::ContentError& error) {
            SetFolderAside(folder, error.what());
        }
    }
}

// A folder that the current catalogue does not list has no label, and is described by its path
// instead.
std::string CachedContentDelivery::LabelOf(const std::string& folder) const {
    for (const auto& [label, files] : catalogue.labels)
        if (FolderFor(files) == folder) return label;
    return "in " + folder;
}

bool CachedContentDelivery::SetAside(std::string_view label, std::string_view why) {
    std::set<std::string> broken;
    if (const auto entry = catalogue.labels.find(label); entry != catalogue.labels.end() && !entry->second.empty())
        broken.insert(FolderFor(entry->second));
    // A scene reads more than its own label, and its faults name the files at fault: "content/kitchens/x.yaml:3: ...".
    for (const auto line : std::views::split(why, '\n')) {
        const std::string_view text(line.begin(), line.end());
        if (!text.starts_with(contentPrefix)) continue;
        // "content/kitchens/x.yaml:3: ..." gives "kitchens/x.yaml", the path as it is stored below
        // a label's folder. In a line without a colon the rest of the line is taken.
        const std::string file(text.substr(contentPrefix.size(), text.find(':') - contentPrefix.size()));
        for (const std::string& folder : mounted)
            if (IsConfinedName(file) && storage.SizeOf(folder + '/' + file)) broken.insert(folder);
    }
    // A label that is listed but not mounted drops out here, and if nothing remains the answer is
    // false.
    std::erase_if(broken, [&](const std::string& folder) { return !mounted.contains(folder); });
    // The folders were gathered in a set of their own because this call erases from `mounted`,
    // which the loop above walks through.
    for (const std::string& folder : broken) SetFolderAside(folder, why);
    return !broken.empty();
}

// Moves a folder out of every other state and deletes its files. `folder` must not refer to an
// entry of `trusted`, `earlierStops`, `mounted` or `onTrial`, since those entries are erased while
// the name is still in use.
void CachedContentDelivery::SetFolderAside(const std::string& folder, std::string_view why) {
    engine::Log::Warning("The label {} is set aside until a new version of it is listed: {}", LabelOf(folder), why);
    ++setAsideCount;
    // Recorded before the files go. If the game stopped in between with the order reversed, the
    // version would just look incomplete and be downloaded again.
    setAside.insert(folder);
    WriteFolders(storage, setAsideName, setAside);
    if (trusted.erase(folder) > 0) WriteFolders(storage, trustedName, trusted);
    earlierStops.erase(folder);
    // Unmounted while its files are still there; they are removed last.
    if (mounted.erase(folder) > 0 && unmount) unmount(storage.PathOf(folder));
    if (onTrial.erase(folder) > 0) WriteTrial();
    storage.Remove(folder);
}

void CachedContentDelivery::WriteTrial() {
    if (onTrial.empty())
        storage.Remove(onTrialName);
    else
        storage.Write(onTrialName, nlohmann::json(onTrial).dump());
}

void CachedContentDelivery::ConfirmMounted() {
    if (onTrial.empty()) return;
    for (const auto& [folder, stops] : onTrial) {
        trusted.insert(folder);
        earlierStops.erase(folder);
    }
    onTrial.clear();
    // Trusted before the trial is forgotten, so that no stop in between can count against them.
    WriteFolders(storage, trustedName, trusted);
    storage.Remove(onTrialName);
}

bool CachedContentDelivery::SetAsideOnTrial(std::string_view why) {
    // The names are copied first, since SetFolderAside erases from `onTrial` and takes its folder
    // by reference.
    std::vector<std::string> folders;
    for (const auto& [folder, stops] : onTrial) folders.push_back(folder);
    for (const std::string& folder : folders) SetFolderAside(folder, why);
    return !folders.empty();
}

// Refuses a listing that cannot be stored before anything is fetched for it. JobFor then returns
// an empty job for the label, so its size is 0 and Download completes without a request. A folder
// already mounted or set aside has its verdict and is passed over.
void CachedContentDelivery::Judge(std::string_view label) {
    const auto entry = catalogue.labels.find(label);
    if (entry == catalogue.labels.end() || entry->second.empty()) return;
    const std::string folder = FolderFor(entry->second);
    if (setAside.contains(folder) || mounted.contains(folder)) return;
    if (const std::string clash = ClashIn(entry->second); !clash.empty()) SetFolderAside(folder, clash);
}

CachedContentDelivery::Job CachedContentDelivery::JobFor(std::string_view label) const {
    // Returned as it stands, with no folder and nothing missing, this means that there is nothing
    // to do.
    Job job;
    const auto entry = catalogue.labels.find(label);
    if (entry == catalogue.labels.end() || entry->second.empty()) return job;
    const std::string folder = FolderFor(entry->second);
    // What is set aside is not fetched again: the game does without it.
    if (setAside.contains(folder)) return job;

    job.folder = folder;
    for (const RemoteFile& file : entry->second) {
        // Size alone decides here, as Keep has checked the hash before storing. A file that does
        // not exist has no size and so differs even from a listed size of 0.
        if (storage.SizeOf(job.folder + '/' + file.path) == static_cast<std::uintmax_t>(file.size)) continue;
        job.missing.push_back(file);
        job.totalBytes += file.size;
    }
    return job;
}

Task<std::int64_t> CachedContentDelivery::GetDownloadSize(std::string_view label) {
    Judge(label);
    // Empty files still have to be fetched, and callers download only when the size is above 0.
    const Job job = JobFor(label);
    // The comparison counts as 1 when something is missing: two missing empty files give max(0, 1)
    // = 1, a missing file of 500 bytes gives 500, and a complete label gives 0.
    return Task<std::int64_t>::Completed(std::max<std::int64_t>(job.totalBytes, !job.missing.empty()));
}

float CachedContentDelivery::DeadlineFor(std::int64_t bytes) {
    constexpr float setUpSeconds = 60, slowestBytesPerSecond = 16 * 1024;
    // 16 MiB get 60 + 16777216 / 16384 = 1084 seconds. A negative size counts as 0.
    return setUpSeconds + static_cast<float>(std::max<std::int64_t>(bytes, 0)) / slowestBytesPerSecond;
}

Task<> CachedContentDelivery::Download(std::string_view label) {
    Judge(label);
    const auto job = std::make_shared<Job>(JobFor(label));
    // Joins a download that is still running for the same folder, so two callers, or two labels
    // with the same files, do not fetch twice. One that is done is replaced by a new job, which
    // lists afresh what is missing.
    if (const auto running = downloads.find(job->folder); running != downloads.end() && !running->second.IsDone())
        return running->second;
    // Entered before the work starts, so that a call made meanwhile finds this task.
    downloads[job->folder] = job->task;
    Continue(job);
    return job->task;
}

// Takes turns with Keep: this asks for the last missing file, and Keep stores it, drops it from
// the list and calls back here until the list is empty. One request runs at a time per job, so in
// Keep the last entry is still the file that was asked for. The callbacks share ownership of the
// job and keep it alive.
void CachedContentDelivery::Continue(const std::shared_ptr<Job>& job) {
    if (job->missing.empty()) {
        MountOnce(job->folder);
        return job->task.Complete();
    }
    const RemoteFile& file = job->missing.back();
    const auto onProgress = [job](std::size_t bytes) {
        // With 300 of 1000 missing bytes stored and 200 of the current file received, the progress
        // is 0.5. Files that were on disk before the job count on neither side.
        job->task.SetProgress(static_cast<float>(job->doneBytes + static_cast<std::int64_t>(bytes)) /
                              static_cast<float>(job->totalBytes));
    };
    network.Send({.url = rewrite(file.location),
                  .timeout = DeadlineFor(file.size),
                  .maxReplySize = static_cast<std::size_t>(file.size),
                  .onProgress = onProgress},
                 [this, job](const HttpReply& reply) { Keep(job, reply); });
}

void CachedContentDelivery::Keep(const std::shared_ptr<Job>& job, const HttpReply& reply) {
    const RemoteFile& file = job->missing.back();
    const auto fail = [&](std::string_view why) {
        // The files stored so far stay on disk, so a later Download starts from what is still
        // missing.
        job->task.Fail(fmt::format("{}: {}", file.path, why));
        engine::Log::Error("Cannot download {}", job->task.Error());
    };
    if (reply.result != HttpResult::Success) return fail(reply.error);
    // A wrong length fails at once, without the second request that a wrong hash gets.
    if (std::ssize(reply.body) != file.size) return fail("Not the file that the catalogue lists");
    if (std::string served = Sha256Hex(reply.body); served != file.sha256) {
        // A transfer damaged on the way is asked for once more; the same other file twice is what the host serves.
        if (job->servedInstead.empty()) {
            job->servedInstead = std::move(served);
            return Continue(job);
        }
        // Reply X and then X again sets the version aside, and the task completes because the game
        // does without it. X and then a different Y fails the task instead, which leaves the
        // version open to a later attempt.
        if (job->servedInstead != served) return fail("Not the file that the catalogue lists");
        SetFolderAside(job->folder, fmt::format("the host serves {} otherwise than the catalogue lists it", file.path));
        return job->task.Complete();
    }
    if (storage.Write(job->folder + '/' + file.path, reply.body) != WriteResult::Written)
        return fail("Cannot be stored");

    // The size is added before `pop_back`, which destroys the entry that `file` refers to. The
    // remembered hash belongs to this one file and must not be held against the next.
    job->doneBytes += file.size;
    job->servedInstead.clear();
    job->missing.pop_back();
    Continue(job);
}

}  // namespace platform
