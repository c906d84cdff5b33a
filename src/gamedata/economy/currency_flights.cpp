/*
 * Holds the shared reference through which callers reach the flights.
 */
#include "gamedata/economy/currency_flights.hpp"

engine::Ref<ICurrencyFlights>& ICurrencyFlights::Current() {
    return engine::Slot<engine::Ref<ICurrencyFlights>>();
}
