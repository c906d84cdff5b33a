/*
 * Answers the running game's requests from a function, without a connection. Send only queues a
 * request, and the queue is answered when the next frame starts, so no reply arrives inside the
 * call that asked for it. The remote configuration and the content delivery are given the network
 * when they are made, so both are made anew on the replacement.
 */
#include "engine/data/content.hpp"
#include "fuzz/harness.hpp"
#include "platform/desktop/cached_content_delivery.hpp"
#include "platform/desktop/http_remote_config.hpp"
#include "platform/services.hpp"

namespace {

using platform::HttpReply;

class CannedNetwork : public platform::Network, public engine::Trackable {
public:
    CannedNetwork(std::unique_ptr<Network> replaced, std::function<std::string(const std::string&)> bodyFor)
        : replaced(std::move(replaced)), bodyFor(std::move(bodyFor)) {
        engine::Application::Current().frameStarting.Add(this, &CannedNetwork::Answer);
    }

    bool IsReachable() const override { return true; }
    void Send(platform::HttpRequest request, std::function<void(HttpReply)> onReply) override {
        waiting.emplace_back(std::move(request.url), std::move(onReply));
    }

private:
    void Answer() {
        // The queue is emptied before the first reply, so a request sent from within a reply waits
        // for the next frame and cannot upset this loop.
        for (auto& [url, onReply] : std::exchange(waiting, {}))
            onReply({.result = platform::HttpResult::Success, .status = 200, .body = bodyFor(url)});
    }

    std::unique_ptr<Network> replaced;  // the desktop's loop still runs it
    std::function<std::string(const std::string&)> bodyFor;
    std::vector<std::pair<std::string, std::function<void(HttpReply)>>> waiting;
};

}  // namespace

void ServeCanned(std::function<std::string(const std::string& url)> bodyFor) {
    auto& services = platform::CurrentServices();
    const auto& settings = services.settings;
    // Goes first, since the two services below are handed whatever network is in place.
    services.network = std::make_unique<CannedNetwork>(std::move(services.network), std::move(bodyFor));
    services.remoteConfig = std::make_unique<platform::HttpRemoteConfig>(*services.network, settings.remoteConfigUrl);
    services.contentDelivery = std::make_unique<platform::CachedContentDelivery>(
        *services.network, *services.storage, settings.contentCatalogueUrl,
        platform::CachedContentDelivery::AddToContent, engine::Content::RemoveRoot);
}
