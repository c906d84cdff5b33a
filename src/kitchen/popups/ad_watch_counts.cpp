#include "kitchen/popups/ad_watch_counts.hpp"

#include "foundation/time/game_clock.hpp"
#include "foundation/time/game_timer.hpp"

using engine::DateTime;

namespace {

/// The midnight at which today's counts end. Counts stored before it was kept end where the map's day does.
const PrefDate countsEnd{"AdWatchCountsNextDay"};

/// The day as the map's clock counts it (see `GameTimer`), so that both see the same midnight.
DateTime DayNow() {
    return DateTime::Now();
}

DateTime CountsEnd() {
    if (!countsEnd.Exists()) return GameTimer::NextDay();
    const DateTime end = countsEnd;
    if (IsPlayedMoment(end, engine::TimeSpan::FromDays(1))) return end;
    // A day's end that play cannot have written renews nothing; it becomes the coming midnight.
    const DateTime midnight = DayNow().Date().AddDays(1);
    countsEnd = midnight;
    return midnight;
}

}  // namespace

void AdWatchCounts::RenewIfDayIsOver() {
    const DateTime now = DayNow();
    if (now <= CountsEnd()) return;
    for (const char* kind : {"AT", "AC", "SC"}) Revive(kind).Set(0);
    DoubleCoin().Set(0);
    countsEnd = now.Date().AddDays(1);
}

void AdWatchCounts::Initialize() {
    GameTimer::NewDayEvent().Add(&RenewIfDayIsOver);
}
