/*
 * Carries out the rewards an event can give: an amount of a currency, a time of unlimited energy,
 * or a group that merely lists other items. Applying an item changes the player's holdings at
 * once; for currency, icons then fly from the given position as decoration.
 */
#include "events/framework/rewards.hpp"

#include "engine/text/localization.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "meta/flights/flying_currencies_controller.hpp"

namespace InGameEvent {

namespace {
const engine::Registration<Reward_Currency, Reward_Energy, Reward_Group> registration;
}

void Reward_Currency::Describe(engine::Schema& schema) {
    schema.Required("currency", currency);
    schema.Required("count", count);
}

engine::Sprite Reward_Currency::Icon() const {
    return CurrencySpriteProvider::Instance().GetCurrencySprite(currency->Type());
}

std::string Reward_Currency::Label() const {
    return fmt::format("x{}", count);
}

void Reward_Currency::Apply(engine::Vec2 position) {
    // Booked before the flight, so the amount counts even where no flights controller exists.
    currency->Add(count);
    // Gems and coins fly as a fixed number of icons whatever the amount; other currencies send one
    // icon for each unit, so a count of 3 flies 3.
    const bool isMoney = currency->Type() == CurrencyType::Gem || currency->Type() == CurrencyType::Coin;
    if (auto* flights = FlyingCurrenciesController::Instance())
        flights->FlyMany(currency->Type(), position, isMoney ? FlyingCurrenciesController::DEFAULT_MANY_COUNT : count);
}

void Reward_Energy::Describe(engine::Schema& schema) {
    schema.Required("duration", duration);
}

engine::Sprite Reward_Energy::Icon() const {
    return CurrencySpriteProvider::Instance().GetCurrencySprite(CurrencyType::Energy);
}

std::string Reward_Energy::Label() const {
    return engine::Localization::Translate("Events/Minutes", {{"Minutes", std::to_string(duration)}});
}

// The position goes unused, as energy sends no icons flying.
void Reward_Energy::Apply(engine::Vec2) {
    Energy::Instance().StartUnlimitedEnergy(duration);
}

void Reward_Group::Describe(engine::Schema& schema) {
    schema.Field("items", items);
}

std::vector<IRewardItem*> Reward_Group::GetRewardItems() {
    std::vector<IRewardItem*> list;
    // The pointers lead to items the group holds, in authored order; callers must not delete them.
    // An empty group gives an empty list.
    for (auto& item : items) list.push_back(&*item);
    return list;
}

}  // namespace InGameEvent
