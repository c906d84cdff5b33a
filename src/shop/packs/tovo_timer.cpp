#include "shop/packs/tovo_timer.hpp"

CountDownClass TovoTimer::CountDown_StringClock(engine::DateTime start, engine::TimeSpan duration) {
    const engine::TimeSpan remaining = duration - (engine::DateTime::Now() - start);
    return {TimerString_clock(remaining), remaining, remaining.TotalSeconds() < 1};
}

std::string TovoTimer::TimerString_clock(engine::TimeSpan span) {
    span = std::max(span, -span);
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? fmt::format("{}:{}", span.Days(), clock) : clock;
}
