#pragma once

#include "engine/engine.hpp"

/// A countdown on the game clock, which goes on while the game is closed.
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
    std::string name;
    std::function<double()> longestMinutes;
    /// Kept here as well, since the stored text has whole seconds only.
    mutable std::optional<engine::DateTime> endTime;
};

/// "mm:ss", or "hh:mm:ss" with as many hours as it takes.
std::string CountdownText(engine::TimeSpan time);
