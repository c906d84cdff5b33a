#pragma once

#include "engine/engine.hpp"
#include "gamedata/economy/currency_type.hpp"

/// Flies icons of what the player has gained to their counters. Only the map can, and it lives in a higher layer.
class ICurrencyFlights {
public:
    /// Empty outside the map, whose controller puts itself here.
    static engine::Ref<ICurrencyFlights>& Current();

    /// `interval` is the seconds between two icons.
    virtual void FlyMany(CurrencyType type, engine::Vec2 startWorldPosition, int count, float interval) = 0;
    virtual void FlyList(std::vector<CurrencyType> types, engine::Vec2 startWorldPosition) = 0;

protected:
    ~ICurrencyFlights() = default;
};
