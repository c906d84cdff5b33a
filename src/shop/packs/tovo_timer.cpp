/*
 * Works out what is left of a countdown from its start, its duration and the current time, and
 * turns a span into text. The string variants take the result of CountDown and only fill in
 * showString, so the remainder and the finished flag follow one rule in every form.
 */
#include "shop/packs/tovo_timer.hpp"

CountDownClass TovoTimer::CountDown(engine::DateTime start, engine::TimeSpan duration) {
    const engine::TimeSpan remaining = duration - (engine::DateTime::Now() - start);
    // The remainder is not clamped and goes below zero once the time is up. isFinished is already
    // true with 0.9 seconds left.
    return {{}, remaining, remaining.TotalSeconds() < 1};
}

CountDownClass TovoTimer::CountDown_StringClock(engine::DateTime start, engine::TimeSpan duration) {
    CountDownClass left = CountDown(start, duration);
    left.showString = TimerString_clock(left.timeRemain);
    return left;
}

CountDownClass TovoTimer::CountDown_StringWords(engine::DateTime start, engine::TimeSpan duration,
                                                const UnitWords& words, bool isRTL) {
    CountDownClass left = CountDown(start, duration);
    left.showString = TimerString_words(left.timeRemain, words, isRTL);
    return left;
}

std::string TovoTimer::TimerString_clock(engine::TimeSpan span) {
    span = std::max(span, -span);
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? fmt::format("{}:{}", span.Days(), clock) : clock;
}

std::string TovoTimer::TimerString_words(engine::TimeSpan span, const UnitWords& words, bool isRTL) {
    const std::pair<int, const std::string&> units[] = {{span.Days(), words.day},
                                                        {span.Hours(), words.hour},
                                                        {span.Minutes(), words.minute},
                                                        {span.Seconds(), words.second}};
    const auto group = [&](int unit) {
        const auto& [number, word] = units[unit];
        return isRTL ? word + std::to_string(number) : std::to_string(number) + word;
    };
    // The first unit above zero leads, and the next smaller one follows even at zero: 1 day and 30
    // minutes give "1d 0h". Stopping before the seconds keeps unit + 1 within the array.
    for (int unit = 0; unit < 3; ++unit)
        if (units[unit].first > 0)
            return isRTL ? group(unit + 1) + ' ' + group(unit) : group(unit) + ' ' + group(unit + 1);
    return group(3);
}
