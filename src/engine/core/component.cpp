/*
 * Hands a component's enabling, destruction and timed work to the run's Lifecycle and
 * RoutineScheduler. Delayed calls are routines too, told apart by a flag.
 */
#include "engine/core/component.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/slot.hpp"

namespace engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine and outlast the CallAfter that
// made it.
Routine DelayedCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    // Before OnCreate only the flag changes, as there is no live state to bring up to date.
    if (isCreated) Slot<Lifecycle>().Refresh(*this);
}

void Component::Destroy() {
    Slot<Lifecycle>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (owner->IsActive()) return Slot<RoutineScheduler>().Start(*this, std::move(routine), name, false);
    Log::Error("A routine could not be started, because {} is inactive", owner->Path());
    return {};
}

void Component::StopRoutine(std::string_view name) {
    Slot<RoutineScheduler>().StopWhere(*this, [&](auto& run) { return run.name == name; });
}

void Component::StopAllRoutines() {
    Slot<RoutineScheduler>().StopWhere(*this, [](auto& run) { return !run.isDelayedCall; });
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call, std::string_view name) {
    // Unlike StartRoutine, this does not ask whether the owner is active; `true` marks the run as
    // a delayed call, which StopAllRoutines spares.
    return Slot<RoutineScheduler>().Start(*this, DelayedCall(seconds, std::move(call)), name, true);
}

}  // namespace engine
