#include "foundation/time/game_timer.hpp"

#include <cmath>

#include "belko_assets/storage/date_text.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "foundation/save/saved.hpp"

using engine::Calendar;
using engine::DateTime;

namespace {

const engine::Registration<GameTimer> registration;

struct GameTimerStatics {
    engine::Signal<> timerEvent;
    engine::Signal<int> newDayEvent;
    bool (*worldMapTest)() = nullptr;
};

/// A day of the calendar, so local: a change of zone moves it with the device's midnight.
SavedString StoredNextDay() {
    return SavedString("GameTimerNextDay");
}

void SetNextDay(DateTime midnight) {
    StoredNextDay() = BelkoAssets::Utilities::FormatLocalDate(midnight);
}

/// The stored next day; none yet is today, so that a first start begins a day.
DateTime CurrentNextDay() {
    if (!StoredNextDay().Exists()) return Calendar::Today();
    return GameTimer::PlayedDayEnd(StoredNextDay().Get(), &SetNextDay);
}

void NoticeNewDay() {
    const DateTime now = Calendar::Now(), nextDay = CurrentNextDay();
    if (now <= nextDay) return;
    GameTimer::NewDayEvent().Raise((now - nextDay).Hours());
    SetNextDay(now.Date().AddDays(1));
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
DateTime GameTimer::PlayedDayEnd(const std::string& stored, void (*store)(DateTime midnight)) {
    const auto end = BelkoAssets::Utilities::ParseLocalDate(stored);
    if (end && *end <= Calendar::Today().AddDays(1) && *end >= Calendar::LocalOf(TovoSegment::FirstOpenDate()).Date())
        return *end;
    const DateTime midnight = Calendar::Today().AddDays(1);
    store(midnight);
    return midnight;
}

std::optional<DateTime> GameTimer::SavedNextDay() {
    return BelkoAssets::Utilities::ParseLocalDate(StoredNextDay().Get());
}

std::string GameTimer::TimeToNextDayText() {
    // What the player waits is until the device shows midnight, not the calendar: after a journey west the calendar
    // holds still until the device's clock catches up with it, so midnight can be more than a day away, and every
    // hour of that is shown, running down as it passes.
    const engine::TimeSpan left = std::max(NextDay() - Calendar::LocalOf(engine::DateTime::Now()), engine::TimeSpan());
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
