/*
 * Resolves the short forms, such as Files() and Net(), to members of the one Services object that
 * engine::Slot hands out. The accessors go through CurrentServices, which throws std::logic_error
 * while there is no storage.
 */
#include "platform/services.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/slot.hpp"
#include "platform/url.hpp"

namespace platform {

Services& CurrentServices() {
    auto& services = engine::Slot<Services>();
    // Storage stands for the whole set: the accessors below dereference the other pointers
    // untested, so a port must fill those too before game code runs.
    if (!services.storage) throw std::logic_error("The platform services are not installed");
    return services;
}

const Settings& Config() {
    return CurrentServices().settings;
}

Storage& Files() {
    return *CurrentServices().storage;
}

Preferences& Prefs() {
    return *CurrentServices().preferences;
}

DeviceInfo& Device() {
    return *CurrentServices().device;
}

Network& Net() {
    return *CurrentServices().network;
}

RemoteConfig& Remote() {
    return *CurrentServices().remoteConfig;
}

ContentDelivery& Delivery() {
    return *CurrentServices().contentDelivery;
}

AnalyticsSink& Analytics() {
    return *CurrentServices().analytics;
}

NotificationCenter& Notifications() {
    return *CurrentServices().notifications;
}

DeepLinks& Links() {
    return CurrentServices().links;
}

bool OpenUrl(const std::string& url) {
    if (IsWebUrl(url) && CurrentServices().openUrl(url)) return true;
    engine::Log::Warning("Cannot open \"{}\" in the browser", WithoutQuery(url));
    return false;
}

PurchaseService& Store() {
    return *CurrentServices().store;
}

Prompt<StoreProduct>& StoreSheet() {
    return CurrentServices().storeSheet;
}

AdNetwork& Ads(std::string_view network) {
    Services& services = CurrentServices();
    // The first request for a name adds a null entry, which the factory then fills; later requests
    // get the same adapter. Should the factory throw, the entry stays null and the next call tries
    // again.
    auto& kit = services.adNetworks[std::string(network)];
    if (!kit) kit = services.makeAdNetwork(network);
    return *kit;
}

Prompt<HouseAd>& HouseAdCard() {
    return CurrentServices().houseAdCard;
}

Prompt<std::string>& AdConsentForm() {
    return CurrentServices().adConsentForm;
}

}  // namespace platform
