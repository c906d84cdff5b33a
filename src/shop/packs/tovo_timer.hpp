#pragma once

#include <string>

#include "engine/engine.hpp"

/// What is left of a countdown.
struct CountDownClass {
    std::string showString;
    engine::TimeSpan timeRemain;
    /// Less than a whole second is left.
    bool isFinished = false;
};

/// A component that counts down on the wall clock.
class TovoTimer : public engine::Component {
public:
    static CountDownClass CountDown_StringClock(engine::DateTime start, engine::TimeSpan duration);
    /// "02:03:04", and from a whole day on "1:02:03:04". A negative span loses its sign.
    static std::string TimerString_clock(engine::TimeSpan span);
};
