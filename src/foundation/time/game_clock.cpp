#include "foundation/time/game_clock.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "foundation/save/file_based_prefs.hpp"

using engine::DateTime;

namespace {

/// In UTC, so that it means the same moment in any zone.
const PrefDate storedUtc{"GameClockUtc"};

void StoreClock() {
    storedUtc = DateTime::UtcNow();
}

}  // namespace

void GameClockStore::Restore() {
    if (storedUtc.Exists()) engine::GameClock::Restore(storedUtc);
    FileBasedPrefs::Saving().Add(&StoreClock);
}

bool IsPlayedMoment(DateTime moment, engine::TimeSpan ahead) {
    return moment <= DateTime::Now() + ahead + zoneLeeway && moment >= TovoSegment::FirstOpenDate() - zoneLeeway;
}
