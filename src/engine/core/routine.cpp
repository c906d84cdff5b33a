/*
 * Runs coroutines step by step on behalf of components. `Start` runs a routine up to its first
 * wait, which records itself and the innermost frame in the shared `RoutineRun`; `Advance` then
 * polls that wait in later frames and resumes the frame once it is over. Awaited routines join
 * their caller's run and pass control directly to and fro. A null `owner` marks a run as ended or
 * stopped, and the hand-overs check it.
 */
#include "engine/core/routine.hpp"

#include "engine/core/log.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/time.hpp"

namespace engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    if (promise.caller && promise.run->owner) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    if (frame.promise().run->owner) return frame;
    return std::noop_coroutine();
}

void Routine::await_resume() const {
    if (frame && frame.promise().fault) std::rethrow_exception(frame.promise().fault);
}

bool Wait::await_suspend(Routine::Frame waiting) {
    RoutineRun& run = *waiting.promise().run;
    // Only waits that allow it are tested here; returning false goes on without suspending.
    if (mayPassAtOnce && run.owner && IsOver()) return false;
    run.waiting = waiting;
    run.wait = this;
    run.waitingSince = Time::Frame();
    return true;
}

Seconds::Seconds(float seconds) : end(Time::Now() + seconds) {}

bool Seconds::IsOver() {
    return Time::Now() >= end;
}

RealSeconds::RealSeconds(float seconds) : end(Time::RealNow() + seconds) {}

bool RealSeconds::IsOver() {
    return Time::RealNow() >= end;
}

bool RoutineHandle::IsRunning() const {
    return run && run->owner;
}

void RoutineHandle::Stop() const {
    // The handle may itself live in the frame that stopping destroys.
    if (const auto kept = run) RoutineScheduler::Stop(*kept);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name, bool isDelayedCall) {
    if (!routine.frame) return {};
    auto run = std::make_shared<RoutineRun>();
    routine.frame.promise().run = run.get();
    run->waiting = routine.frame;
    run->root = std::move(routine);
    run->owner = &owner;
    run->name = name;
    run->isDelayedCall = isDelayedCall;
    ++owner.routineCount;
    runs.push_back(run);
    Resume(*run);
    return RoutineHandle(std::move(run));
}

void RoutineScheduler::Advance() {
    const std::int64_t frame = Time::Frame();
    // By index, since a resumed routine may start others and grow `runs`; those began waiting in
    // this frame, so they are passed over.
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i]->owner && runs[i]->waitingSince != frame) Resume(*runs[i]);
    std::erase_if(runs, [](auto& run) { return !run->owner; });
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.isExecuting = true;
    const bool isSound = Guarded(run.owner, [&] {
        if (run.wait && !run.wait->IsOver()) return;
        if (run.owner) run.waiting.resume();
        // Rethrows a fault that ended the root, inside the guard.
        if (run.root.frame.done()) run.root.await_resume();
    });
    run.isExecuting = false;
    if (!isSound || !run.owner || run.root.frame.done()) Stop(run);
}

void RoutineScheduler::Stop(RoutineRun& run) {
    if (run.owner) --std::exchange(run.owner, nullptr)->routineCount;
    // A running frame cannot be destroyed under itself; `Resume` calls this again once control is
    // back, and the null owner keeps the count from dropping twice.
    if (!run.isExecuting) run.root = {};
}

}  // namespace engine
