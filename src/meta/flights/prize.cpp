/*
 * Adds the amount before any flight is tried, so the prize counts even where no flights object is
 * current; a type with no currency that is not energy returns without one.
 */
#include "meta/flights/prize.hpp"

#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/currency_flights.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"

void GrantPrize(CurrencyType type, int amount, engine::Vec2 worldPosition) {
    if (Currency* currency = CurrencyProvider::Instance().FindCurrency(type))
        currency->Add(amount);
    else if (type == CurrencyType::Energy)
        Energy::Instance().StartUnlimitedEnergy(amount);
    else
        return;
    if (const auto& flights = ICurrencyFlights::Current()) flights->FlyList({type}, worldPosition);
}
