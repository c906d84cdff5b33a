#pragma once

#include "engine/core/time.hpp"

namespace engine {

/// What a moving thing keeps time by. The game clock stands still behind a kitchen's popups; the real one never does.
enum class MotionClock { real, game };

inline float DeltaOf(MotionClock clock) {
    return clock == MotionClock::game ? Time::Delta() : Time::RealDelta();
}

}  // namespace engine
