#include "foundation/time/game_timer.hpp"

#include <cmath>

#include "foundation/save/saved.hpp"

using engine::DateTime;

namespace {

const engine::Registration<GameTimer> registration;

struct GameTimerStatics {
    engine::Signal<> timerEvent;
    engine::Signal<int> newDayEvent;
    bool (*worldMapTest)() = nullptr;
};

SavedDate StoredNextDay() {
    return SavedDate("GameTimerNextDay", DateTime::Today());
}

/// The whole days by which the clock was set back further than travel explains, since it was last where it had been.
SavedInt StoredDaysBehind() {
    return SavedInt("GameTimerDaysBehind", 0);
}

DateTime CurrentNextDay() {
    const DateTime nextDay = StoredNextDay();
    // Back on the day where it was set back from, the clock has that day's next day again: the days that it has come
    // forward by were counted there already.
    const int behind = StoredDaysBehind();
    if (behind <= 0 || DateTime::Now() < nextDay.AddDays(behind - 1)) return nextDay;
    StoredDaysBehind() = 0;
    StoredNextDay() = nextDay.AddDays(behind);
    return nextDay.AddDays(behind);
}

void NoticeNewDay() {
    const DateTime now = DateTime::Now(), midnight = now.Date().AddDays(1), nextDay = CurrentNextDay();
    if (now > nextDay) {
        GameTimer::NewDayEvent().Raise((now - nextDay).Hours());
        StoredNextDay() = midnight;
    } else if (nextDay > midnight.AddDays(1)) {
        // A clock set back by more than travel explains must not hold the next day up for as long.
        StoredDaysBehind() += int(std::lround((nextDay - midnight).TotalDays()));
        StoredNextDay() = midnight;
    }
}

}  // namespace

void GameTimer::SetWorldMapTest(bool (*test)()) {
    engine::Slot<GameTimerStatics>().worldMapTest = test;
}
engine::Signal<>& GameTimer::TimerEvent() {
    return engine::Slot<GameTimerStatics>().timerEvent;
}
engine::Signal<int>& GameTimer::NewDayEvent() {
    return engine::Slot<GameTimerStatics>().newDayEvent;
}
DateTime GameTimer::NextDay() {
    return CurrentNextDay();
}

std::string GameTimer::TimeToNextDayText() {
    const engine::TimeSpan left = std::max(NextDay() - DateTime::Now(), engine::TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void GameTimer::Describe(engine::Schema& schema) {
    schema.Action("StartTimer", &GameTimer::StartTimer);
}

bool GameTimer::IsOnWorldMap() {
    const auto test = engine::Slot<GameTimerStatics>().worldMapTest;
    return !test || test();
}

engine::Routine GameTimer::Tick() {
    // After a long frame it ticks once a frame until it has caught up.
    for (double next = std::floor(engine::Time::Now()) + 1;; ++next) {
        TimerEvent().Raise();
        NoticeNewDay();
        do co_await engine::NextFrame();
        while (engine::Time::Now() <= next);
    }
}
