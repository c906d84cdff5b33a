/*
 * Counts down without any work per frame. A running timer is defined by the moment it started, a
 * paused one by the seconds it had left, and the paused flag tells GetRemainingTime which of the
 * two to use. Pausing and resuming convert one into the other. A shared slot holds the paused tags
 * and the signals through which the static calls reach existing timers.
 */
#include "foundation/time/timer.hpp"

#include <algorithm>
#include <set>

using engine::Time;

namespace {

const engine::Registration<TimerHelper> registration;

struct UniversalPause {
    /// The empty tag among them holds the untagged timers.
    std::set<std::string, std::less<>> pausedTags;
    engine::Signal<std::string_view> pauseEvent, unpauseEvent;
};

}  // namespace

Timer::Timer(float time, float fillAmount, std::string timerTag) : timerDuration(time), tag(std::move(timerTag)) {
    const float fill = engine::Clamp01(fillAmount);
    auto& universal = engine::Slot<UniversalPause>();
    // With a time of 10 and a fill of 0.25 the start lies 7.5 seconds back, which leaves 2.5.
    initialTime = Time::Now() - (1 - fill) * time;
    remainingTimeAtPause = fill * time;
    paused = universal.pausedTags.contains(tag);
    universal.pauseEvent.Add(this, &Timer::Pause);
    universal.unpauseEvent.Add(this, &Timer::Unpause);
}

void Timer::PauseTimers(std::string_view tag) {
    auto& universal = engine::Slot<UniversalPause>();
    // Remembered as well as signalled, because a timer created later looks here to learn whether
    // it starts paused.
    universal.pausedTags.emplace(tag);
    universal.pauseEvent.Raise(tag);
}

void Timer::UnpauseTimers(std::string_view tag) {
    auto& universal = engine::Slot<UniversalPause>();
    universal.pausedTags.erase(std::string(tag));
    universal.unpauseEvent.Raise(tag);
}

void Timer::Pause(std::string_view onlyTag) {
    if (paused || !Answers(onlyTag)) return;
    // Read before the flag changes; afterwards the getter would return the old stored value.
    remainingTimeAtPause = GetRemainingTime();
    paused = true;
}

void Timer::Unpause(std::string_view onlyTag) {
    if (!paused || !Answers(onlyTag)) return;
    initialTime = Time::Now() - GetElapsedTime();
    paused = false;
}

void Timer::Reset() {
    initialTime = Time::Now();
    remainingTimeAtPause = timerDuration;
}

void Timer::Reset(float time) {
    timerDuration = time;
    Reset();
}

void Timer::AddTime(float time, bool clampToDuration) {
    // At 3 seconds below zero, a gift of 5 adds 8 and leaves 5.
    float added = time - std::min(GetRemainingTime(), 0.0f);
    if (clampToDuration) added = std::min(added, GetElapsedTime());
    added = std::max(added, 0.0f);
    initialTime += added;
    remainingTimeAtPause += added;
}

float Timer::GetRemainingTime() const {
    return paused ? remainingTimeAtPause : timerDuration - float(Time::Now() - initialTime);
}

void TimerHelper::Describe(engine::Schema& schema) {
    schema.Action("PauseTimers", &TimerHelper::PauseTimers);
    schema.Action("UnpauseTimers", &TimerHelper::UnpauseTimers);
    schema.Action("PauseAllTimers", &TimerHelper::PauseAllTimers);
    schema.Action("UnpauseAllTimers", &TimerHelper::UnpauseAllTimers);
}
