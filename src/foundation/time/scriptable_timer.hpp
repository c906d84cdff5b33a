#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.hpp"

/// A timer on the game clock. Its start is stored, so it keeps running while the game is closed. Times are seconds.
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
    void ForceFinish() { SetStartTime(engine::DateTime::Now().AddSeconds(-duration)); }
    /// Leaves it not started.
    void Clear();

    engine::Signal<> cleared;
    /// What a start that cannot be read, or that play cannot have written, falls back to, where that is itself a
    /// moment of play; failing that, the present.
    std::function<std::optional<engine::DateTime>()> fallbackStart;

private:
    std::string key;
    float duration = 0;
    mutable std::string preferenceKey;
    mutable std::optional<engine::DateTime> cachedStartTime;
};
