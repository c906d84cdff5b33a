#pragma once

#include <set>
#include <string>

#include "dev/driver/game_driver.hpp"
#include "dev/driver/player_setup.hpp"

// Short cuts for tests and tours that are about the map, and not about cooking.
namespace dev {

/// Boots such a player, with every map tutorial behind them, and waits until the map's sequence has run or a
/// screen holds it up. Of the timed events, only those named take place, as "food_rush" or "juice_party".
void BootOnMap(GameDriver& game, PlayerSetup player, std::set<std::string> events = {});
/// Boots such a player, with the map tutorials of their level still ahead of them, and no timed event.
void BootAtMapTutorial(GameDriver& game, PlayerSetup player);
/// Taps where the overlay asks until it asks no more, calling `beforeTap` each time. Gives the number of taps.
int FollowMapTutorials(GameDriver& game, const std::function<void()>& beforeTap = {});
/// Presses Play in the level window, books a result in place of cooking, and comes back to the map.
void ReturnFromLevel(GameDriver& game, bool hasWon, int coins = 0);

}  // namespace dev
