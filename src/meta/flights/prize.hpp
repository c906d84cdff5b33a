#pragma once

#include "engine/engine.hpp"
#include "gamedata/economy/currency_type.hpp"

/// Gives the player that much, and on a map flies it from `worldPosition` to its counter. Energy comes as minutes
/// without a limit. A type that cannot be counted gives nothing.
void GrantPrize(CurrencyType type, int amount, engine::Vec2 worldPosition);
