/*
 * Takes the player to the shop and lets game code charge gems for goods. A purchase compares the
 * price with the gem count, runs the caller's callback and then takes the gems. One form reacts to
 * a shortage itself, through an event or the shop's gem page, while the other reports the outcome
 * and leaves the reaction to its caller.
 */
#include "gamedata/economy/gem_spending.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/remote/map_records.hpp"

namespace {

const engine::Registration<ShopOpener, InternalShoppingHelper> registration;

// Sends the same event in two spellings: a "Low" event for "Energy" becomes `Shop:Low:Energy` and
// `Shop_Low_Energy`.
void LogShopEvent(std::string_view subject, std::string_view detail) {
    TovoAnalyticEvents::LogEvent(fmt::format("Shop:{}:{}", subject, detail),
                                 fmt::format("Shop_{}_{}", subject, detail));
}

}  // namespace

ShopOpener& ShopOpener::Instance() {
    return engine::Assets::Load<ShopOpener>("economy/shop_opener");
}

void ShopOpener::Describe(engine::Schema& schema) {
    schema.Required("openShopEvent", openShopEvent);
    schema.Required("openShopPanelEvent", openShopPanelEvent);
    schema.Required("mainInfo_Remote", mainInfo_Remote);
    schema.Action("OpenBundlesPage", &ShopOpener::OpenBundlesPage);
    schema.Action("OpenBoostersPage", &ShopOpener::OpenBoostersPage);
    schema.Action("OpenGemsPage", &ShopOpener::OpenGemsPage);
}

void ShopOpener::OpenPage(ShopPage page, const std::string& reason) {
    // Set before the event is raised, so that whatever opens in response can already read the page
    // from `CurrentShopPage`.
    currentShopPage = page;
    if (!reason.empty()) LogShopEvent(engine::EnumName(page), reason);
    (mainInfo_Remote->ShopType() == 0 ? openShopEvent : openShopPanelEvent)->Raise();
}

InternalShoppingHelper& InternalShoppingHelper::Instance() {
    return engine::Assets::Load<InternalShoppingHelper>("economy/gem_spending");
}

void InternalShoppingHelper::Describe(engine::Schema& schema) {
    schema.Required("gems", gems);
    schema.Required("onLowGem", onLowGem);
    schema.Required("shopOpener", shopOpener);
    schema.Required("mainInfo_Remote", mainInfo_Remote);
}

void InternalShoppingHelper::Purchase(int price, const std::function<void()>& onPurchased, std::string_view item) {
    // Taking away a negative price would add gems.
    if (price < 0) return engine::Log::Error("A price of {} gems for {} is refused", price, item);
    if (onPurchased && gems->Count() >= price) {
        // Runs before `Purchase` returns, so it may capture things that live only as long as the
        // call. If it throws, no gems are taken.
        onPurchased();
        gems->Sub(price);
        return;
    }
    // Logged for either reaction below, so analytics learn which item the player was short of gems
    // for.
    LogShopEvent("Low", item);
    if (mainInfo_Remote->LowGemSpecial())
        onLowGem->Raise();
    else
        shopOpener->OpenGemsPage("");
}

void InternalShoppingHelper::Purchase(int price, const std::function<void(bool)>& shoppingCallback) {
    if (price < 0) engine::Log::Error("A price of {} gems is refused", price);
    // Decided before the callback runs, so a callback that changes the gem count can't alter
    // whether the price is taken. With 30 gems and a price of 50 the callback gets false and the
    // count stays at 30. A refused negative price also ends in a call with false, so the caller
    // hears back each time. The callback must not be empty, as calling an empty `std::function`
    // throws.
    const bool canAfford = price >= 0 && gems->Count() >= price;
    shoppingCallback(canAfford);
    if (canAfford) gems->Sub(price);
}
