#pragma once

#include "dev/driver/game_driver.hpp"

// Each of these works in copies of this process, which must not have loaded anything yet. A time is the middle one of
// three tries. Simulated time makes the authored waits all but free.
namespace dev {

/// In milliseconds. On a busy machine, only the main thread's processor time says much.
struct Duration {
    double wall = 0, processor = 0;
};

/// From starting the program to the first finished picture of the game proper.
Duration MeasureLaunch(const GameDriver::Options& options);

/// Of the first visit to each scene: from asking for it, through the loading screen, to handing over its first frame.
Duration MeasureSlowestSceneLoad(const GameDriver::Options& options);

struct MemoryFigures {
    /// Above an empty window's, with every scene and every window of the map seen.
    double peakMegabytes;
    /// Of the heap, over 200 further scene changes.
    double growthMegabytes;
};
MemoryFigures MeasureMemory(const GameDriver::Options& options);

/// Of trips from a map to a kitchen's upgrades and back, each to the next kitchen, once every kitchen and map has been
/// seen. It tells on the way how far the heap has grown after each round of the kitchens.
struct UpgradeTripFigures {
    /// Of the heap, over at least so many trips, in whole rounds.
    double growthMegabytes;
    /// Assets loaded after the last trip that were not after the first: a kitchen that its upgrades left loaded.
    double assetsKept;
};
UpgradeTripFigures MeasureUpgradeTrips(const GameDriver::Options& options, std::size_t trips = 200);

}  // namespace dev
