#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "platform/content_delivery.hpp"
#include "platform/desktop/content_catalogue.hpp"
#include "platform/network.hpp"
#include "platform/storage.hpp"

namespace platform {

/// Downloads labels into the data folder. Each version of a label has a folder of its own, which holds
/// only files that passed their check and is shown to the engine only when it is complete.
class CachedContentDelivery : public ContentDelivery {
public:
    /// Mounting may refuse a folder with a `ContentError`, which sets the label aside.
    using Mount = std::function<void(const std::filesystem::path& contentRoot)>;

    CachedContentDelivery(Network& network, Storage& storage, std::string catalogueUrl, Mount mount, Mount unmount);

    /// Lays a label over the game's content once all its files have been read, and what they stand for has kept the
    /// rules that the game's own content keeps: one that would break whatever reads it, anywhere in the game, is
    /// refused before it can.
    static void AddToContent(const std::filesystem::path& contentRoot);

    /// The real seconds within which a file of that size must have arrived, at the slowest pace still worth waiting
    /// for. A connection that trickles a byte now and then would pass the stall check for ever.
    static float DeadlineFor(std::int64_t bytes);

    void SetLocationRewrite(LocationRewrite newRewrite) override { rewrite = std::move(newRewrite); }
    Task<> Initialize() override;
    Task<std::int64_t> GetDownloadSize(std::string_view label) override;
    Task<> Download(std::string_view label) override;
    bool SetAside(std::string_view label, std::string_view why) override;
    int SetAsideCount() const override { return setAsideCount; }
    void ConfirmMounted() override;
    bool SetAsideOnTrial(std::string_view why) override;

private:
    /// What it takes to complete one label.
    struct Job {
        std::string folder;
        std::vector<RemoteFile> missing;
        std::int64_t totalBytes = 0;
        std::int64_t doneBytes = 0;
        /// The hash of what the host last served in place of the file that is being fetched.
        std::string servedInstead;
        Task<> task;
    };

    /// Sets the label aside when its listing can never arrive.
    void Judge(std::string_view label);
    Job JobFor(std::string_view label) const;
    void Continue(const std::shared_ptr<Job>& job);
    void Keep(const std::shared_ptr<Job>& job, const HttpReply& reply);
    void Adopt(ContentCatalogue newCatalogue);
    void MountCachedLabels();
    void MountOnce(const std::string& folder);
    void MountAll(const std::vector<std::string>& folders);
    /// Whose files, as the catalogue has it.
    std::string LabelOf(const std::string& folder) const;
    void SetFolderAside(const std::string& folder, std::string_view why);
    void WriteTrial();

    Network& network;
    Storage& storage;
    std::string catalogueUrl;
    Mount mount, unmount;
    LocationRewrite rewrite = std::identity();
    ContentCatalogue catalogue;
    std::map<std::string, Task<>> downloads;  // the latest for each folder
    std::set<std::string> mounted;
    /// Folders of labels that did not load, kept in the cache by their version (the folder is named after the
    /// files' hashes) rather than by label: a new version of a label has a new folder, and so is tried again.
    std::set<std::string> setAside;
    /// Versions that have shown a scene, in the cache: they are never on trial again.
    std::set<std::string> trusted;
    /// Mounted and not yet trusted, with the starts that have stopped with them so, this one included; also in the
    /// cache, for the next start to judge.
    std::map<std::string, int> onTrial;
    /// The starts that stopped with a version on trial before this one, as the first `Initialize` found them.
    std::map<std::string, int> earlierStops;
    /// The last run's trial is judged once, by the first `Initialize`.
    bool hasReadTrial = false;
    int setAsideCount = 0;
};

}  // namespace platform
