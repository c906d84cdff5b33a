#include "platform/desktop/cached_content_delivery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/core/log.hpp"
#include "engine/data/content.hpp"
#include "engine/data/content_judge.hpp"
#include "platform/crypto.hpp"

namespace platform {
namespace {

constexpr std::string_view catalogueName = "downloads/catalogue.json";
constexpr std::string_view contentPrefix = "content/";
constexpr std::string_view setAsideName = "downloads/set_aside.json", onTrialName = "downloads/on_trial.json";
constexpr float catalogueTimeout = 5;  // the boot waits for it

/// Named after what it holds, so that a changed label never meets its old files.
std::string FolderFor(const std::vector<RemoteFile>& files) {
    std::string listing;
    for (const RemoteFile& file : files) listing += file.path + '\0' + file.sha256 + '\0';
    return "downloads/" + Sha256Hex(listing).substr(0, 32);
}

std::set<std::string> ReadFolders(const Storage& storage, std::string_view name) {
    std::set<std::string> folders;
    if (const auto text = storage.Read(name)) {
        try {
            nlohmann::json::parse(*text).get_to(folders);
        } catch (const nlohmann::json::exception&) {
            engine::Log::Warning("{} is damaged, and is read as empty", name);
        }
    }
    return folders;
}

void WriteFolders(Storage& storage, std::string_view name, const std::set<std::string>& folders) {
    if (folders.empty())
        storage.Remove(name);
    else
        storage.Write(name, nlohmann::json(folders).dump());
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
        engine::Content::RemoveRoot(contentRoot);
        throw;
    }
}

Task<> CachedContentDelivery::Initialize() {
    if (catalogueUrl.empty()) return Task<>::Completed();
    if (const auto text = storage.Read(catalogueName))
        catalogue = ContentCatalogue::Parse(*text).value_or(ContentCatalogue());
    if (!std::exchange(hasReadTrial, true)) {
        setAside = ReadFolders(storage, setAsideName);
        for (const std::string& folder : ReadFolders(storage, onTrialName))
            SetFolderAside(folder, "the game stopped before it had shown a scene with it");
        storage.Remove(onTrialName);
    }

    const Task<> task;
    network.Send({.url = catalogueUrl, .timeout = catalogueTimeout}, [this, task](const HttpReply& reply) {
        std::string whyNot = reply.error;
        auto fetched =
            reply.result == HttpResult::Success ? ContentCatalogue::Parse(reply.body, &whyNot) : std::nullopt;
        if (fetched) {
            Adopt(std::move(*fetched));
            task.Complete();
        } else {
            task.Fail(whyNot.empty() ? "Malformed" : whyNot);
            engine::Log::Warning("The content catalogue was not updated: {}", task.Error());
        }
        MountCachedLabels();
    });
    return task;
}

void CachedContentDelivery::Adopt(ContentCatalogue newCatalogue) {
    const std::string text = newCatalogue.ToJson();
    if (text == catalogue.ToJson()) return;
    storage.Write(catalogueName, text);

    std::set<std::string> outdated, listed;
    for (const auto& [label, files] : catalogue.labels) outdated.insert(FolderFor(files));
    for (const auto& [label, files] : newCatalogue.labels) listed.insert(FolderFor(files));
    for (const std::string& folder : listed) outdated.erase(folder);
    for (const std::string& folder : outdated) storage.Remove(folder);
    catalogue = std::move(newCatalogue);
    // Versions that are no longer listed need not be remembered.
    if (std::erase_if(setAside, [&](const std::string& folder) { return !listed.contains(folder); }) > 0)
        WriteFolders(storage, setAsideName, setAside);
}

void CachedContentDelivery::MountCachedLabels() {
    std::vector<std::string> folders;
    for (const auto& [label, files] : catalogue.labels)
        if (const Job job = JobFor(label); job.missing.empty() && !job.folder.empty()) folders.push_back(job.folder);
    MountAll(folders);
}

void CachedContentDelivery::MountOnce(const std::string& folder) {
    if (!folder.empty()) MountAll({folder});
}

void CachedContentDelivery::MountAll(const std::vector<std::string>& folders) {
    std::vector<std::string> fresh;
    for (const std::string& folder : folders)
        if (!setAside.contains(folder) && mounted.insert(folder).second) fresh.push_back(folder);
    if (fresh.empty()) return;
    // On trial before they are seen, so that a crash on the way is laid at their door.
    onTrial.insert(fresh.begin(), fresh.end());
    WriteFolders(storage, onTrialName, onTrial);
    for (const std::string& folder : fresh) {
        try {
            mount(storage.PathOf(folder));
        } catch (const engine::ContentError& error) {
            SetFolderAside(folder, error.what());
        }
    }
}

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
        const std::string file(text.substr(contentPrefix.size(), text.find(':') - contentPrefix.size()));
        for (const std::string& folder : mounted)
            if (IsConfinedName(file) && storage.SizeOf(folder + '/' + file)) broken.insert(folder);
    }
    std::erase_if(broken, [&](const std::string& folder) { return !mounted.contains(folder); });
    for (const std::string& folder : broken) SetFolderAside(folder, why);
    return !broken.empty();
}

void CachedContentDelivery::SetFolderAside(const std::string& folder, std::string_view why) {
    engine::Log::Warning("The label {} is set aside until a new version of it is listed: {}", LabelOf(folder), why);
    setAside.insert(folder);
    WriteFolders(storage, setAsideName, setAside);
    if (mounted.erase(folder) > 0 && unmount) unmount(storage.PathOf(folder));
    if (onTrial.erase(folder) > 0) WriteFolders(storage, onTrialName, onTrial);
    storage.Remove(folder);
}

void CachedContentDelivery::ConfirmMounted() {
    if (!onTrial.empty()) WriteFolders(storage, onTrialName, onTrial = {});
}

CachedContentDelivery::Job CachedContentDelivery::JobFor(std::string_view label) const {
    Job job;
    const auto entry = catalogue.labels.find(label);
    if (entry == catalogue.labels.end() || entry->second.empty()) return job;
    const std::string folder = FolderFor(entry->second);
    // What is set aside is not fetched again: the game does without it.
    if (setAside.contains(folder)) return job;

    job.folder = folder;
    for (const RemoteFile& file : entry->second) {
        if (storage.SizeOf(job.folder + '/' + file.path) == static_cast<std::uintmax_t>(file.size)) continue;
        job.missing.push_back(file);
        job.totalBytes += file.size;
    }
    return job;
}

Task<std::int64_t> CachedContentDelivery::GetDownloadSize(std::string_view label) {
    // Empty files still have to be fetched, and callers download only when the size is above 0.
    const Job job = JobFor(label);
    return Task<std::int64_t>::Completed(std::max<std::int64_t>(job.totalBytes, !job.missing.empty()));
}

float CachedContentDelivery::DeadlineFor(std::int64_t bytes) {
    constexpr float setUpSeconds = 60, slowestBytesPerSecond = 16 * 1024;
    return setUpSeconds + static_cast<float>(std::max<std::int64_t>(bytes, 0)) / slowestBytesPerSecond;
}

Task<> CachedContentDelivery::Download(std::string_view label) {
    const auto job = std::make_shared<Job>(JobFor(label));
    if (const auto running = downloads.find(job->folder); running != downloads.end() && !running->second.IsDone())
        return running->second;
    downloads[job->folder] = job->task;
    Continue(job);
    return job->task;
}

void CachedContentDelivery::Continue(const std::shared_ptr<Job>& job) {
    if (job->missing.empty()) {
        MountOnce(job->folder);
        return job->task.Complete();
    }
    const RemoteFile& file = job->missing.back();
    const auto onProgress = [job](std::size_t bytes) {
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
        job->task.Fail(fmt::format("{}: {}", file.path, why));
        engine::Log::Error("Cannot download {}", job->task.Error());
    };
    if (reply.result != HttpResult::Success) return fail(reply.error);
    if (std::ssize(reply.body) != file.size || Sha256Hex(reply.body) != file.sha256)
        return fail("Not the file that the catalogue lists");
    if (storage.Write(job->folder + '/' + file.path, reply.body) != WriteResult::Written)
        return fail("Cannot be stored");

    job->doneBytes += file.size;
    job->missing.pop_back();
    Continue(job);
}

}  // namespace platform
