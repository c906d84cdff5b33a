/*
 * Brings up the metrics, attribution and account services through the platform's analytics layer.
 * The device id hash is kept in an engine slot, where the static getter reads it, while the
 * connection flag and installation id live in the attribution manager itself.
 */
#include "foundation/analytics/service_managers.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "platform/analytics.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"

using BelkoAssets::Utilities::TypeBasedLogger;
using platform::OnlineService;

namespace {

const engine::Registration<TenjinManager> registration;

struct MetricsIdentity {
    std::string deviceIdHash;
};

}  // namespace

void AppMetricaManager::Initialize() {
    platform::Analytics().Start(OnlineService::Metrics, platform::Config().metricsKey);
    RequestDeviceIdHash();
}

std::string AppMetricaManager::DeviceIdHash() {
    return engine::Slot<MetricsIdentity>().deviceIdHash;
}

void AppMetricaManager::RequestDeviceIdHash() {
    std::string& hash = engine::Slot<MetricsIdentity>().deviceIdHash;
    // Written through the reference into the slot, so DeviceIdHash returns this result from now
    // on, even an empty one.
    hash = platform::Device().DeviceIdHash();
    if (hash.empty()) TypeBasedLogger::LogError<AppMetricaManager>("Failed to get device ID hash, reason: ");
}

void TenjinManager::OnPause(bool paused) {
    // Each return from a pause runs the whole of Connect again, the key check included.
    if (!paused) Connect();
}

void TenjinManager::Connect() {
    const std::string& apiKey = platform::Config().attributionKey;
    if (apiKey.empty()) return TypeBasedLogger::LogWarning<TenjinManager>("Cannot initialize, API key is not set");

    platform::Analytics().Start(OnlineService::Attribution, apiKey);
    // An empty key returns before this and leaves the flag as it was.
    isConnected = true;
    installationId = platform::Device().InstallationId();
}

void GamingServicesInitializer::AddToScene() {
    engine::CreateKept<GamingServicesInitializer>("GamingServicesInitializer");
}

engine::Routine GamingServicesInitializer::Initialize() {
    const auto start = platform::Analytics().Start(OnlineService::Accounts, "production");
    co_await start.Wait();
    if (!start.Succeeded()) engine::Log::Write(engine::LogLevel::exception, start.Error());
}
