#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/task.hpp"

namespace platform {

/// Content that is fetched when it is first needed. A label is the name of the scene or asset to be loaded;
/// one that the catalogue does not list is bundled with the game. Once a label is downloaded, the engine
/// finds its files as it finds any others.
class ContentDelivery {
public:
    using LocationRewrite = std::function<std::string(const std::string& locationId)>;

    virtual ~ContentDelivery() = default;

    /// Turns each location id into the address to fetch, just before it is fetched.
    virtual void SetLocationRewrite(LocationRewrite rewrite) = 0;
    /// Brings the catalogue up to date. When that fails, the last one known stays in use.
    virtual Task<> Initialize() = 0;
    /// The bytes still to fetch: 0 for what is bundled or cached.
    virtual Task<std::int64_t> GetDownloadSize(std::string_view label) = 0;
    /// A retry fetches only the files that are still missing. A label that can never arrive as it is listed (a file
    /// that the host serves whole but otherwise than listed, twice alike; files whose paths clash) is set aside, and
    /// the download then completes: the game goes on with its own content.
    virtual Task<> Download(std::string_view label) = 0;

    /// What was loaded for the label does not load, for the reason given, whose lines may each begin with a content
    /// file and line. The label's files, and those of any other label that holds a file named there, are taken away,
    /// and these versions are neither mounted nor fetched again, so that the game goes on with its own content until
    /// new versions are listed. False when nothing was taken away, as for content that is bundled.
    virtual bool SetAside(std::string_view label, std::string_view why) = 0;
    /// How many versions have been set aside in this run, so that a scene change can tell that one went during it.
    virtual int SetAsideCount() const = 0;

    /// The game has shown a scene, and drawn its first frames, with every label mounted so far: these versions are
    /// trusted for good. A version mounted and not yet trusted is on trial: when the game stops before it is
    /// confirmed, in a second start after another such stop, it is set aside at the next start.
    virtual void ConfirmMounted() = 0;
    /// The scene just shown keeps failing: the versions on trial are set aside, as by `SetAside`. False when none was.
    virtual bool SetAsideOnTrial(std::string_view why) = 0;
};

ContentDelivery& Delivery();

}  // namespace platform
