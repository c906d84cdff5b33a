#include "kitchen/popups/ad_watch_counts.hpp"

#include "foundation/time/game_timer.hpp"

namespace {

void OnNewDay() {
    AdWatchCounts::ResetRevives();
    AdWatchCounts::DoubleCoin().Set(0);
}

}  // namespace

void AdWatchCounts::ResetRevives() {
    for (const char* kind : {"AT", "AC", "SC"}) Revive(kind).Set(0);
}

bool AdWatchCounts::IsDayOver() {
    return engine::Calendar::Now() > GameTimer::NextDay();
}

void AdWatchCounts::Initialize() {
    GameTimer::NewDayEvent().Add(&OnNewDay);
}
