/*
 * Reads the clock once, then either moves the run forward, capped at its end, or holds it.
 */
#include "foundation/time/clock_reading.hpp"

#include <algorithm>

using engine::DateTime;
using engine::TimeSpan;

ClockReading ReadClock(DateTime reached, DateTime end, TimeSpan longestHold) {
    const DateTime now = DateTime::Now();
    if (now >= reached) {
        const DateTime progress = std::min(now, end);
        return {.now = now, .reached = progress - reached >= TimeSpan::FromSeconds(1) ? progress : reached};
    }
    // With `reached` at 12:00, the clock at 09:00 and a hold of 1 hour, `moveBack` is 2 hours and
    // both moments become 10:00.
    const TimeSpan moveBack = std::max(reached - now - std::max(longestHold, TimeSpan()), TimeSpan());
    return {.now = reached - moveBack, .reached = reached - moveBack, .moveBack = moveBack};
}
