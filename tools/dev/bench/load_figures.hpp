#pragma once

#include "dev/driver/game_driver.hpp"

// Each of these works in copies of this process, which must not have loaded anything yet. Their times are by the wall
// clock, the middle one of three tries. Simulated time makes the authored waits all but free.
namespace dev {

/// From starting the program to the first finished picture of the game proper.
double LaunchMilliseconds(const GameDriver::Options& options);

/// The slowest first visit of any scene: from asking for it, through the loading screen, to handing over its first frame.
double SceneLoadMilliseconds(const GameDriver::Options& options);

struct MemoryFigures {
    /// Above an empty window's, with every scene and every window of the map seen.
    double peakMegabytes;
    /// Of the heap, over 200 further scene changes.
    double growthMegabytes;
};
MemoryFigures MeasureMemory(const GameDriver::Options& options);

}  // namespace dev
