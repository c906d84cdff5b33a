/*
 * Fetches the files of one label as a routine, while its owner may read the size and progress
 * between frames. The missing size is asked for first, and only a known, non-zero size on a
 * reachable network leads to a download. The result stays pending until the end.
 */
#include "gamedata/loading/content_download.hpp"

#include "gamedata/remote/content_hosts.hpp"
#include "gamedata/remote/remote_config_manager.hpp"
#include "platform/content_delivery.hpp"
#include "platform/network.hpp"

namespace {

/// Early in a run, the list of hosts may still be on its way, or its pings be out.
bool IsChoosingHost() {
    using Fetch = FirebaseRemoteConfigManager;
    const bool isFetching = FirebaseManager::IsInitialized() && Fetch::FetchStatus() == Fetch::FetchStatusEnum::pending;
    return isFetching || ContentHostsEvaluator::IsEvaluating();
}

}  // namespace

engine::Routine ContentDownload::Run(std::string label) {
    *this = {};
    const auto sizing = platform::Delivery().GetDownloadSize(label);
    co_await sizing.Wait();
    size = sizing.Result();

    // Tested before the size, so that a failed query cannot pass for nothing missing.
    if (!sizing.Succeeded()) {
        result = Result::sizeUnknown;
    } else if (size == 0) {
        result = Result::succeeded;
    } else if (!platform::Net().IsReachable()) {
        result = Result::unreachable;
    } else {
        co_await engine::While(IsChoosingHost);
        const auto download = platform::Delivery().Download(label);
        // Read after each frame, just before the check, so the final reading is kept too.
        for (; !download.IsDone(); progress = download.Progress()) co_await engine::NextFrame();
        result = download.Succeeded() ? Result::succeeded : Result::failed;
    }
}
