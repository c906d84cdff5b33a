#include "kitchen/popups/ad_watch_counts.hpp"

#include "belko_assets/storage/date_text.hpp"
#include "foundation/time/game_timer.hpp"

using engine::Calendar;
using engine::DateTime;

namespace {

/// The midnight at which today's counts end, a day of the calendar and so local, as the map's next day is. Counts
/// stored before it was kept end where the map's day does.
const PrefString countsEnd{"AdWatchCountsNextDay"};

void SetCountsEnd(DateTime midnight) {
    countsEnd = BelkoAssets::Utilities::FormatLocalDate(midnight);
}

DateTime CountsEnd() {
    if (!countsEnd.Exists()) return GameTimer::NextDay();
    // A day's end that is damaged renews nothing: it becomes the coming midnight.
    return GameTimer::PlayedDayEnd(countsEnd.Get(), &SetCountsEnd);
}

}  // namespace

void AdWatchCounts::RenewIfDayIsOver() {
    // The day as the map's clock counts it (see `GameTimer`), so that both see the same midnight.
    const DateTime now = Calendar::Now();
    if (now <= CountsEnd()) return;
    for (const char* kind : {"AT", "AC", "SC"}) Revive(kind).Set(0);
    DoubleCoin().Set(0);
    SetCountsEnd(now.Date().AddDays(1));
}

void AdWatchCounts::Initialize() {
    GameTimer::NewDayEvent().Add(&RenewIfDayIsOver);
}
