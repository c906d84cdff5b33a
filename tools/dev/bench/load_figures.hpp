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
    /// Of the heap, from the first trip between a map and a kitchen's upgrades to the 200th, each to the next kitchen.
    double upgradeTripsGrowthMegabytes;
};
MemoryFigures MeasureMemory(const GameDriver::Options& options);

}  // namespace dev
