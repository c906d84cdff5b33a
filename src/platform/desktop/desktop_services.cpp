#include "platform/desktop/desktop_services.hpp"

#include <SDL_misc.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/data/content.hpp"
#include "platform/desktop/analytics_log.hpp"
#include "platform/desktop/cached_content_delivery.hpp"
#include "platform/desktop/curl_network.hpp"
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/house_ad_network.hpp"
#include "platform/desktop/http_remote_config.hpp"
#include "platform/desktop/instance_lock.hpp"
#include "platform/desktop/notification_file.hpp"
#include "platform/desktop/sandbox_store.hpp"
#include "platform/services.hpp"

namespace platform {
namespace {

using std::chrono::milliseconds;

/// What the adapters need done once a frame.
struct DesktopLoop : engine::Trackable {
    void Update() {
        DeliverHandedOverLaunches();
        engine::Guarded(nullptr, [this] { network->Update(networkPatience); });
        queue.Run();
        FlushNotifications();
    }

    static void FlushNotifications() {
        // Looked up each time: a test may put another center in its place.
        if (auto& notifications = engine::Slot<Services>().notifications) notifications->Flush();
    }

    InstanceLock lock;
    FrameQueue queue;
    CurlNetwork* network = nullptr;
    milliseconds networkPatience{};
};

/// Makes an adapter in its place, and gives it back as its own type.
template <class Adapter, class Interface, class... Args>
Adapter& Make(std::unique_ptr<Interface>& place, Args&&... args) {
    place = std::make_unique<Adapter>(std::forward<Args>(args)...);
    return static_cast<Adapter&>(*place);
}

bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0) return true;
    return false;
}

bool OpenSystemBrowser(const std::string& url) {
    // SDL reports success even when the helper that it starts does not exist.
    return IsOnPath("xdg-open") && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

DesktopOptions DesktopOptions::Simulated(std::filesystem::path dataFolder, Settings settings, std::uint64_t seed) {
    return {.dataFolder = std::move(dataFolder),
            .settings = std::move(settings),
            .syncsToDisk = false,
            .waitsForNetwork = true,
            .browser = [](const std::string&) { return true; },
            .seed = seed,
            .deviceStart = [] { return std::optional<DeviceStart>(); }};
}

bool InstallDesktopServices(engine::Application& application, DesktopOptions options) {
    const auto folder =
        std::filesystem::absolute(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);
    auto lock = InstanceLock::Acquire(folder);
    if (!lock) {
        // With a link or without, the player expects to see the game that runs.
        if (auto problem = InstanceLock::HandOver(folder, options.openingLink); !problem.empty())
            throw std::runtime_error(std::move(problem));
        return false;
    }

    // Slots end in reverse order, so the log and the lock are still there for the services' last writes.
    engine::Log::Written();
    auto& loop = engine::Slot<DesktopLoop>();
    auto& services = engine::Slot<Services>();

    const Settings& settings = services.settings = std::move(options.settings);
    if (!options.isReachable) options.isReachable = [&settings] { return CanReachHosts(settings); };
    services.links = DeepLinks(std::move(options.openingLink));
    services.openUrl = options.browser ? std::move(options.browser) : OpenSystemBrowser;

    auto& storage = Make<DataFolder>(services.storage, folder, options.syncsToDisk);
    auto& network = Make<CurlNetwork>(services.network, std::move(options.isReachable));
    Make<Preferences>(services.preferences, storage);
    if (!options.deviceStart) options.deviceStart = SystemDeviceStart;
    Make<DesktopDevice>(services.device, storage, std::move(options.timeZone), options.seed,
                        std::move(options.deviceStart));
    Make<HttpRemoteConfig>(services.remoteConfig, network, settings.remoteConfigUrl);
    Make<CachedContentDelivery>(services.contentDelivery, network, storage, settings.contentCatalogueUrl,
                                CachedContentDelivery::AddToContent, engine::Content::RemoveRoot);
    Make<AnalyticsLog>(services.analytics, storage, [] { return engine::Calendar::Now().ToIso(); });
    Make<SandboxStore>(services.store, storage, loop.queue, services.storeSheet);
    services.makeAdNetwork = [&services, &loop](std::string_view name) {
        auto* consentForm = services.settings.isAdConsentRegion ? &services.adConsentForm : nullptr;
        return std::make_unique<HouseAdNetwork>(std::string(name), loop.queue, services.houseAdCard, consentForm);
    };

    loop.lock = std::move(*lock);
    loop.network = &network;
    Make<NotificationFile>(services.notifications, storage);
    loop.networkPatience = milliseconds(options.waitsForNetwork ? 16 : 0);
    application.frameStarting.Add(&loop, &DesktopLoop::Update);
    // The reminders are scheduled as the game goes to the background, where it runs no more frames until it returns.
    application.pauseChanged.Add(&loop, [] { DesktopLoop::FlushNotifications(); });
    return true;
}

void DeliverHandedOverLaunches() {
    // A few a frame: a flood of launches would otherwise hold up the frame for as long as it lasted.
    constexpr int launchesPerFrame = 8;
    for (const std::string& link : engine::Slot<DesktopLoop>().lock.ReceiveLaunches(launchesPerFrame))
        engine::Guarded(nullptr, [&] { Links().LaunchAgain(link); });
}

}  // namespace platform
