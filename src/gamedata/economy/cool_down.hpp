#pragma once

#include "engine/engine.hpp"

/// A countdown on the wall clock, which goes on while the game is closed.
///
/// It remembers how far it has run, and a clock that is set back takes none of that back: it holds still until the
/// clock is where it was, so that a wait which a clock ahead has already paid is not paid again, and a clock that is
/// put right after a while gives and takes nothing. It holds still no longer than its longest length, or else its
/// period, and then carries on from the new clock.
class CoolDown {
public:
    CoolDown() = default;
    /// No more than this is ever left; more means a damaged save, and is cut off.
    explicit CoolDown(std::function<double()> longestMinutes) : longestMinutes(std::move(longestMinutes)) {}

    void Describe(engine::Schema& schema);

    /// The period that it was last started with from idle.
    int Minutes() const;
    void SetMinutes(int value);
    /// The earliest moment when it has never run, or its end has been lost.
    engine::DateTime EndTime() const;
    void SetEndTime(engine::DateTime value);

    /// Zero once less than a second is left.
    engine::TimeSpan RemainingTime() const;
    bool IsCoolingDown() const { return RemainingTime() > engine::TimeSpan(); }
    /// "mm:ss", or "hh:mm:ss" from an hour up.
    std::string GetText() const;

    /// Starts it, or makes it that much longer if it is running.
    void Start(int periodMinutes);
    /// Takes one period off.
    void Decrease();
    void Finish();

    engine::Signal<> OnStarted, OnEnded, OnTimeChanged;

private:
    /// The wall clock, or where this countdown had got to while the clock is behind that.
    engine::DateTime Now() const;
    double HoldMinutes() const;
    /// `EndTime`, for a moment that `Now` has just given.
    engine::DateTime EndTimeAt(engine::DateTime now) const;

    std::string name;
    std::function<double()> longestMinutes;
    /// Kept here as well, since the stored text has whole seconds only.
    mutable std::optional<engine::DateTime> endTime;
    /// The latest moment of the clock that it has run to, which is never later than its end.
    mutable std::optional<engine::DateTime> reached;
};

/// "mm:ss", or "hh:mm:ss" with as many hours as it takes.
std::string CountdownText(engine::TimeSpan time);
