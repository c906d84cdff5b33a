/*
 * Reports shop clicks and granted purchases to the analytics services. A click is only logged,
 * while a purchase is logged, then sent as an offer event if its type has one, then as a design
 * event, and last to Firebase with its price. The payment channel decides how that price and its
 * currency are expressed.
 */
#include "monetization/shopping/purchase_analytics.hpp"

#include "belko_assets/storage/date_text.hpp"
#include "foundation/analytics/firebase_manager.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "gamedata/progress/player_info.hpp"
#include "monetization/shopping/shopping_engine.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "platform/analytics.hpp"

namespace Monetization::Shopping {
namespace {

using platform::OnlineService;

void LogShopItem(const Product& product, std::string_view step) {
    // For type "custom" and store id "gems", a click gives "ShopItem:Clicked:custom_gems" and
    // "ShopItem_custom-gems_Clicked".
    TovoAnalyticEvents::LogEvent(fmt::format("ShopItem:{}:{}_{}", step, product.Type(), product.StoreId()),
                                 fmt::format("ShopItem_{}-{}_{}", product.Type(), product.StoreId(), step));
}

std::string_view OfferEventOf(const std::string& type) {
    // Matches "early" anywhere in the type, and so goes before the exact names. An empty result
    // means that no offer event is sent.
    if (type.find("early") != std::string::npos) return "Buy_Early";
    return type == "level" ? "Buy_Level" : type == "custom" ? "Buy_Special" : "";
}

void TrackFirebaseEvents(const Product& product) {
    const bool isGlobal = ShoppingManager::ShoppingEngine()->IsGlobal();
    const Decimal price = GetPrice(&product);
    // The gateway's tomans are reported as dollars, at 100,000 to one.
    const double value = (isGlobal ? price : price.DividedByPowerOfTen(5)).ToDouble();
    const std::string currency = isGlobal ? ShoppingManager::GetProductCurrencyCode(product.ProductId()) : "USD";

    const int levelIndex = PlayerInfo::LevelIndex();
    // The stars are those of the level before the current one, held within 1 to 3. At index 4, a
    // state of 0 for level index 3 gives "_L.4_SL.1", while "level" below is sent as "5".
    const int stars = std::clamp(int(LevelStateManager::GetState(levelIndex - 1)), 1, 3);
    const std::string info = fmt::format("_L.{}_SL.{}", levelIndex, stars);
    const auto send = [&](std::string_view name, double priceInTerm) {
        platform::Analytics().Report(
            OnlineService::App, "event", name,
            {{"value", value},
             {"currency", currency},
             {"transaction_id", ""},
             {"item_id", product.StoreId()},
             {"start_date", BelkoAssets::Utilities::FormatDate(engine::DateTime::Now())},
             {"level", std::to_string(levelIndex + 1)},
             {"term", TovoAnalyticEvents::CombinePurchaseString(info, priceInTerm, product.StoreId())}});
    };
    send("purchase", value);
    TovoSegment::SegmentControll(SegmentEnum::shopping, float(value));
    // Both events carry the same "value"; only the price within "term" differs. A gateway price of
    // 250000 is 2.5 in the first and 250000 in this one.
    send(fmt::format("purchase{}", AnalyticsHelper::GetSuffix(isGlobal)), price.ToDouble());
}

}  // namespace

void ReportPurchaseStarted(const Product& product) {
    LogShopItem(product, "Clicked");
}

void ReportPurchase(const Product& product) {
    LogShopItem(product, "Purchased");
    if (const auto name = OfferEventOf(product.Type()); !name.empty()) TovoAnalyticEvents::Firebase_ExtraInfo(name);
    platform::Analytics().Report(OnlineService::GameAnalytics, "design", "Shop:Buy:" + product.StoreId());
    // When Firebase is not initialized, its events and the segment update are skipped, not put
    // off.
    if (FirebaseManager::IsInitialized()) TrackFirebaseEvents(product);
}

}  // namespace Monetization::Shopping
