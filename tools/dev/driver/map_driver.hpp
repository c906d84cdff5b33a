#pragma once

#include "dev/driver/game_driver.hpp"
#include "dev/driver/player_setup.hpp"

// Short cuts for tests and tours that are about the map, and not about cooking or the tutorials.
namespace dev {

/// Boots such a player, with every map tutorial behind them, and waits until the map's sequence has run or an
/// offer holds it up.
void BootOnMap(GameDriver& game, PlayerSetup player);
/// Presses Play in the level window, books a result in place of cooking, and comes back to the map.
void ReturnFromLevel(GameDriver& game, bool hasWon, int coins = 0);

}  // namespace dev
