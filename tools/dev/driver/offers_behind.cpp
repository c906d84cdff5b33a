#include "dev/driver/player_setup.hpp"
#include "foundation/time/scriptable_timer.hpp"
#include "monetization/shopping/shopping_remote.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "shop/packs/tovo_shop.hpp"

namespace dev {
namespace {

const PlayerSetupStep offersBehind([](const PlayerSetup& player) {
    // The early offers are for those who have come lately.
    if (player.hasOffersAhead) return PrefDate("firstOpen_date").Set(engine::DateTime::Now());
    // One who has come long ago, before any moment that a setup writes for what they have done.
    PrefDate("firstOpen_date").Set(engine::DateTime::Now().AddDays(-60));

    SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
    offers.EarlyPackageInfo().isPurchased = true;
    offers.LevelPackageInfo().finishedLevelIndex = std::numeric_limits<int>::max();

    const auto& catalogue = engine::Assets::Load<Monetization::Shopping::Shopping_Remote>("shopping/catalogue");
    for (const Product& product : catalogue.Products()) {
        if (product.Type() == "custom") offers.purchasedUniqueId = product.UniqueId();
        if (product.Type() == "character") TovoShop::PackActive_Remove(TovoShop::PackKey_Create(product), true);
    }
    for (const char* timer : {"shop/second_chance_timer", "shop/add_customers_timer", "shop/add_time_timer"})
        engine::Assets::Load<ScriptableTimer>(timer).ForceFinish();
});

}  // namespace
}  // namespace dev
