#pragma once

#include "engine/core/date_time.hpp"

/// The wall clock as read by something that runs on it and remembers how far it has got, so that a clock set back
/// takes none of that back.
struct ClockReading {
    /// The moment to count with: the clock, or where the run had got to while the clock is behind that.
    engine::DateTime now;
    /// How far it has got now, to be stored when it has changed.
    engine::DateTime reached;
    /// How far the run's own stored moments, its start or end, move back: the part of a clock set back that is longer
    /// than the run holds still for, and is let go.
    engine::TimeSpan moveBack;
};

/// Reads the clock for a run that had got to `reached` and ends at `end`. Behind `reached`, it holds the run still
/// there for no longer than `longestHold`, so that what a clock ahead has already paid is not paid again, and a clock
/// set back by years does not hold it for years. `reached` moves on by whole seconds, as it is stored.
ClockReading ReadClock(engine::DateTime reached, engine::DateTime end, engine::TimeSpan longestHold);
