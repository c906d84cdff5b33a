/*
 * Gives the ad engine its region checks, initializes the ad manager and places an instance of the
 * ad channel template under the kept scene.
 */
#include "monetization/ads/ads_start_up.hpp"

#include "belko_assets/advertisement/ad_manager.hpp"
#include "foundation/region/region.hpp"

void StartAds() {
    using namespace BelkoAssets::Advertisement;
    AdEngine::Regions() = {
        // The time zone's region always is.
        .isKnown = [] { return IPAddressManager::Region() != RegionManager::Region::Undefined; },
        .isLocal = TimeZoneManager::IsLocal,
        .isGlobal = RegionManager::IsGlobal,
    };
    AdManager::Initialize();
    engine::Instantiate(engine::Assets::LoadTemplate("ads/channel"), &engine::Scenes::Kept());
}
