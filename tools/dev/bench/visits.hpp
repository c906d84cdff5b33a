#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dev/driver/game_driver.hpp"

// Where the benchmark takes the game.
namespace dev {

/// Far enough for every world to be open and every event to be running.
constexpr int veteranLevel = 705;

struct Visit {
    std::string name;
    /// Asks the running game for the scene.
    std::function<void()> ask;
};

/// The event worlds' own maps, each asked for from the main map.
std::vector<Visit> EventMaps();

/// Each kitchen, its upgrades and a map in turn, so that every scene is among them.
std::vector<Visit> EveryScene();

/// A map, then each kitchen's upgrades, then the map again: a player who looks round the restaurants.
std::vector<Visit> UpgradeTrips();

/// Gets past whatever greets a player on a map, or has been opened on it. An event's map has a way home in place of
/// Play, and its back key would take that way.
void ClearTheMap(GameDriver& game, bool isEventMap = false);
/// Taps each button round the map's edge, and comes back from what it opens. `opening` hears each button's path first.
void OpenEveryWindow(GameDriver& game, const std::function<void(const std::string&)>& opening = {});

}  // namespace dev
