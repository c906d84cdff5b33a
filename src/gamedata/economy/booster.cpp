/*
 * Keeps the stock, lock and use count of boosters and settles when a use is paid for and credited.
 * A consumable one announces itself first and leaves the stock at once or on a later event, with
 * payment and credit together in Spend. A toggleable one is paid for in Enable, credited in
 * OnLevelLoaded, and may be refunded by Disable. Lock and use count are stored under keys built
 * from the currency's save name.
 */
#include "gamedata/economy/booster.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/remote/economy_records.hpp"

namespace {

const engine::Registration<ConsumableBooster, ToggleableBooster> registration;

std::string_view AnalyticsCode(CurrencyType type) {
    switch (type) {
        case CurrencyType::NoBurn: return "NB";
        case CurrencyType::DoubleProfit: return "DP";
        case CurrencyType::InstantCook: return "IC";
        case CurrencyType::Waiter: return "WT";
        case CurrencyType::AddCustomers: return "AC";
        case CurrencyType::AddTime: return "AT";
        case CurrencyType::Pudding: return "PD";
        case CurrencyType::Cupcake: return "CC";
        case CurrencyType::SecondChance: return "SC";
        default: return "Null";
    }
}

SavedBool StoredLock(const std::string& name, bool isLockedByDefault) {
    // The default holds only until SetIsLocked has stored a value.
    return SavedBool(name + "IsLocked", isLockedByDefault);
}

PrefInt StoredUseCount(const std::string& name) {
    return PrefInt(name + "UseCount");
}

}  // namespace

void Booster::Describe(engine::Schema& schema) {
    Currency::Describe(schema);
    schema.Required("localizedBoosterName", localizedBoosterName);
    schema.Required("localizedBoosterDescription", localizedBoosterDescription);
    schema.Required("icon", icon);
    schema.Required("lockedIcon", lockedIcon);
    schema.Field("isLockedByDefault", isLockedByDefault);
    schema.Field("unlockLevelIndex", unlockLevelIndex);
    schema.Required("boosters_Remote", boosters_Remote);
    schema.Required("dailyTaskManager", dailyTaskManager);
    schema.Field("achievement", achievement);
    schema.Action("Enable", &Booster::Enable);
    schema.Action("SetIsLocked", &Booster::SetIsLocked);
}

int Booster::Price() const {
    const RemoteBooster* offer = boosters_Remote->GetBooster(Type());
    // Without a remote record there is no price to fall back on, so asking for one throws.
    if (!offer) throw std::logic_error(fmt::format("the booster '{}' is not for sale", Name()));
    return offer->purchaseCost;
}

bool Booster::IsLocked() const {
    return StoredLock(SaveName(), isLockedByDefault);
}

void Booster::SetIsLocked(bool isLocked) {
    StoredLock(SaveName(), isLockedByDefault).Set(isLocked);
}

int Booster::UseCount() const {
    return StoredUseCount(SaveName());
}

void Booster::SetUseCount(int count) {
    StoredUseCount(SaveName()).Set(count);
}

void Booster::OnUsage() {
    ++StoredUseCount(SaveName());
    TovoAnalyticEvents::LogEvent(
        "BoosterUse", "BoosterUse",
        fmt::format("_L.{}_SL.{}{}{}_BT.{}", CurrentLevelHolder::LevelIndex() + 1,
                    CurrentLevelHolder::Instance().SubLevelIndex() + 1,
                    TovoAnalyticEvents::TovoTermString(TovoTermEnum::GR),
                    TovoAnalyticEvents::TovoTermString(TovoTermEnum::RD), AnalyticsCode(Type())));
}

void Booster::CountUse() {
    // Cupcakes come free, so they would make the task too easy.
    if (Type() != CurrencyType::Cupcake) dailyTaskManager->SetResult(TaskType::boost, 1);
    // The achievement is an optional field, unlike the daily task manager.
    if (achievement) achievement->Add();
    OnUsage();
}

void Booster::Spend() {
    Sub(1);
    CountUse();
}

void ConsumableBooster::Describe(engine::Schema& schema) {
    Booster::Describe(schema);
    schema.Field("consumeOnEnable", consumeOnEnable);
    schema.Field("consumeEvent", consumeEvent);
}

void ConsumableBooster::OnCreate() {
    // Registering only in the deferred case matters: with both ways active, one use would be taken
    // from stock on Enable and again on the event.
    if (!consumeOnEnable && consumeEvent) consumeEvent->Register(this, &ConsumableBooster::GetConsumed);
}

void ConsumableBooster::Enable() {
    if (!IsUsable()) return;
    // Listeners hear of the booster before it is spent, so at this point they still read the old
    // count.
    InvokeBoosterToggledEvent(true);
    if (consumeOnEnable) GetConsumed();
}

void ConsumableBooster::GetConsumed() {
    // The event can come when the stock is empty, and Sub has no lower bound, so without this test
    // the count would fall to -1.
    if (Count() <= 0) return;
    Spend();
}

void ToggleableBooster::Describe(engine::Schema& schema) {
    Booster::Describe(schema);
    schema.Action("Disable", &ToggleableBooster::Disable);
}

void ToggleableBooster::Enable() {
    // The second test keeps a repeated call from taking another one out of stock.
    if (!IsUsable() || isEnabled) return;
    // On first, so that whoever redraws on the new count shows it as on.
    isEnabled = true;
    // Only the stock changes here. The use is not credited yet, because Disable may still return
    // it.
    Sub(1);
    InvokeBoosterToggledEvent(true);
}

void ToggleableBooster::OnLevelLoaded() {
    // IsEnabled also checks the lock, so a booster locked after being switched on is not credited.
    if (IsEnabled()) CountUse();
}

void ToggleableBooster::Disable(bool incrementCount) {
    if (IsLocked()) return;
    // Reading and clearing the flag in one step allows a single refund: a stock of 3 falls to 2 on
    // Enable, returns to 3 on Disable with a refund, and stays 3 if that is repeated. Asking for a
    // refund after OnLevelLoaded would return a booster already counted as used.
    if (std::exchange(isEnabled, false) && incrementCount) Add(1);
}
