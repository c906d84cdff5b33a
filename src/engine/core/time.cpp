#include "engine/core/time.hpp"

#include <algorithm>

namespace engine {

void Time::Advance(float seconds) {
    // A stall must not burn the food: the game clock skips most of it.
    constexpr float longestStep = 1.0f / 3;
    realDelta = seconds;
    delta = std::min(seconds, longestStep) * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

}  // namespace engine
