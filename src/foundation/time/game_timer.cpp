#include "foundation/time/game_timer.hpp"

#include <cmath>

#include "foundation/save/saved.hpp"
#include "foundation/time/game_clock.hpp"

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

/// The stored next day, or the coming midnight in place of one that play cannot have written: the day it had begun
/// is not taken, nor a new one given.
DateTime CurrentNextDay() {
    const DateTime nextDay = StoredNextDay();
    if (IsPlayedMoment(nextDay, engine::TimeSpan::FromDays(1))) return nextDay;
    const DateTime midnight = DateTime::Today().AddDays(1);
    StoredNextDay() = midnight;
    return midnight;
}

void NoticeNewDay() {
    const DateTime now = DateTime::Now(), nextDay = CurrentNextDay();
    if (now <= nextDay) return;
    GameTimer::NewDayEvent().Raise((now - nextDay).Hours());
    StoredNextDay() = now.Date().AddDays(1);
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
    // A journey west can put midnight more than a day away; its hours are all shown, not those beyond a day.
    return fmt::format("{:02}:{:02}:{:02}", long(left.TotalHours()), left.Minutes(), left.Seconds());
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
