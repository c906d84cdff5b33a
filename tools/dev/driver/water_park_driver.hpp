#pragma once

#include "dev/driver/game_driver.hpp"

namespace WaterPark {
class Data;
}

// Short cuts for tests and tours of the water park.
namespace dev {

WaterPark::Data& WaterParkData();

/// Boots a player for whom the water park has just opened, with no other event on, and leaves them on the main map.
/// They have won that many of its levels and claimed the groups' rewards; if any, the tutorials are behind them too.
void BootWithWaterPark(GameDriver& game, int levelsWon);
/// From the main map to the park's, by taps.
void EnterWaterPark(GameDriver& game);

}  // namespace dev
