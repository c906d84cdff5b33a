#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads.hpp"
#include "platform/analytics.hpp"
#include "platform/content_delivery.hpp"
#include "platform/device.hpp"
#include "platform/links.hpp"
#include "platform/network.hpp"
#include "platform/notifications.hpp"
#include "platform/preferences.hpp"
#include "platform/remote_config.hpp"
#include "platform/settings.hpp"
#include "platform/storage.hpp"
#include "platform/store.hpp"

namespace platform {

/// One run's outside world: what Prefs(), Net() and the other short forms stand for. A port fills it with its
/// own adapters. Game code includes the header of the one service that it needs instead of this.
struct Services {
    Settings settings;
    DeepLinks links;
    Prompt<StoreProduct> storeSheet;
    Prompt<HouseAd> houseAdCard;
    Prompt<std::string> adConsentForm;

    // Each may lean on those above it.
    std::unique_ptr<Storage> storage;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<DeviceInfo> device;
    std::unique_ptr<Network> network;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<ContentDelivery> contentDelivery;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<NotificationCenter> notifications;
    std::unique_ptr<PurchaseService> store;
    std::map<std::string, std::unique_ptr<AdNetwork>> adNetworks;

    std::function<std::unique_ptr<AdNetwork>(std::string_view name)> makeAdNetwork;
    std::function<bool(const std::string& url)> openUrl;
};

/// Those of the application running on this thread.
Services& CurrentServices();

}  // namespace platform
