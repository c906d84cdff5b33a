#pragma once

#include <string>
#include <string_view>

#include "engine/engine.hpp"

/// A countdown on the game clock that can be frozen, alone or with all the timers of its tag. It raises nothing: its
/// owner asks. An empty tag is no tag. To start one later, keep a `std::optional<Timer>` and `emplace` it.
class Timer : public engine::Trackable {
public:
    /// Starts with `fillAmount` of `time` remaining; paused if its tag is, or, without a tag, if all timers are.
    explicit Timer(float time, float fillAmount = 1, std::string tag = {});

    /// Without a tag, these two reach every timer there is, tagged or not.
    static void PauseTimers(std::string_view tag = {});
    static void UnpauseTimers(std::string_view tag = {});

    /// These two do nothing when they are given a tag that is not this timer's. Pauses do not nest.
    void Pause(std::string_view onlyTag = {});
    void Unpause(std::string_view onlyTag = {});
    bool IsPaused() const { return paused; }

    /// A paused timer stays paused.
    void Reset();
    void Reset(float time);
    /// A timer that has run out counts the gift from zero.
    void AddTime(float time, bool clampToDuration);

    float TimerDuration() const { return timerDuration; }
    void SetTimerDuration(float time) { timerDuration = time; }
    /// Goes on below zero.
    float GetRemainingTime() const;
    float GetElapsedTime() const { return timerDuration - GetRemainingTime(); }
    float GetRemainingRatio() const { return engine::Clamp01(GetRemainingTime() / timerDuration); }
    bool IsFinished() const { return GetRemainingTime() <= 0; }

private:
    bool Answers(std::string_view onlyTag) const { return onlyTag.empty() || onlyTag == tag; }

    double initialTime;
    float timerDuration;
    std::string tag;
    float remainingTimeAtPause = 0;
    bool paused = false;
};

/// Lets data pause timers: `timers/helper.PauseTimers(customer)`.
class TimerHelper : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    static void PauseTimers(const std::string& tag) { Timer::PauseTimers(tag); }
    static void UnpauseTimers(const std::string& tag) { Timer::UnpauseTimers(tag); }
    static void PauseAllTimers() { Timer::PauseTimers(); }
    static void UnpauseAllTimers() { Timer::UnpauseTimers(); }
};
