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
    /// Each brings its own spacing.
    struct UnitWords {
        std::string day, hour, minute, second;
    };

    /// Without a text.
    static CountDownClass CountDown(engine::DateTime start, engine::TimeSpan duration);
    static CountDownClass CountDown_StringClock(engine::DateTime start, engine::TimeSpan duration);
    static CountDownClass CountDown_StringWords(engine::DateTime start, engine::TimeSpan duration,
                                                const UnitWords& words, bool isRTL);
    /// "02:03:04", and from a whole day on "1:02:03:04". A negative span loses its sign.
    static std::string TimerString_clock(engine::TimeSpan span);
    /// The two largest units: "1d 5h", and mirrored for right to left, "h5 d1".
    static std::string TimerString_words(engine::TimeSpan span, const UnitWords& words, bool isRTL);
};
