#pragma once

#include <cstdint>

#include "engine/core/slot.hpp"

namespace engine {

/// The frame clocks, in seconds since the run began. The game clock follows the time scale; the real one does not.
class Time {
public:
    static double Now() { return Slot<Time>().now; }
    static double RealNow() { return Slot<Time>().realNow; }
    static float Delta() { return Slot<Time>().delta; }
    static float RealDelta() { return Slot<Time>().realDelta; }
    static std::int64_t Frame() { return Slot<Time>().frame; }

    static float Scale() { return Slot<Time>().scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Slot<Time>().scale = scale; }

private:
    friend class Application;
    void Advance(float seconds);

    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    std::int64_t frame = 0;
};

}  // namespace engine
