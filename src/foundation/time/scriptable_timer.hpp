#pragma once

#include <optional>
#include <string>

#include "engine/engine.hpp"

/// A timer on the wall clock. Its start is stored, so it keeps running while the game is closed. Times are seconds.
///
/// It remembers how far it has run, so a clock that is set back neither runs an ended timer again nor gives a running
/// one more than it had left: it holds still until the clock is where it was, for no longer than its length, and then
/// carries on from the new clock.
class ScriptableTimer : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    const std::string& PreferenceKey() const;

    bool IsStarted() const;
    /// These two give the present moment while it is not started.
    engine::DateTime StartTime() const;
    engine::DateTime FinishTime() const;
    void SetStartTime(engine::DateTime value);

    float Elapsed() const;
    /// Goes on below zero.
    float Remaining() const { return duration - Elapsed(); }
    bool IsFinished() const { return Remaining() <= 0; }

    /// A started timer is only restarted by `force`.
    void StartTimer(bool force = false) { StartTimer(engine::DateTime::Now(), force); }
    void StartTimer(engine::DateTime customStartTime, bool force = false);
    void SubtractTime(float seconds);
    /// Leaves it started and finished.
    void ForceFinish() { SetStartTime(engine::DateTime()); }
    /// Leaves it not started.
    void Clear();

    engine::Signal<> cleared;

    /// The wall clock, or the moment that it had run to while the clock is behind that. What moves with the timer
    /// reads this rather than the wall clock.
    engine::DateTime Clock() const;

private:
    const std::string& ReachedKey() const;
    /// `StartTime`, for a moment that `Clock` has just given.
    engine::DateTime StartTimeAt(engine::DateTime now) const;
    /// How far it has run moves on every second that it is read, so it is stored only as the game saves.
    void StoreReached();

    std::string key;
    float duration = 0;
    mutable std::string preferenceKey;
    mutable std::optional<engine::DateTime> cachedStartTime;
    mutable std::string reachedKey;
    /// The latest moment of the clock that it has run to, never later than its finish.
    mutable std::optional<engine::DateTime> reached;
    mutable bool isReachedStored = true;
};
