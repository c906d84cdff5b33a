#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

/// A coroutine that a component runs, a step each frame. It does nothing until it is given to `StartRoutine` or
/// awaited by another routine, to which it passes on its exceptions.
///
/// Take parameters by value, and never make one from a lambda that captures: both are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr fault;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something that a routine can `co_await`. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame waiting);
    void await_resume() const {}

protected:
    explicit Wait(bool mayPassAtOnce = false) : mayPassAtOnce(mayPassAtOnce) {}
    ~Wait() = default;

private:
    bool mayPassAtOnce;
};

struct NextFrame final : Wait {
    NextFrame() = default;
    bool IsOver() override { return true; }
};

/// Waits on the game clock.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Waits on the real clock, which a pause does not stop.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Waits until a condition holds; not at all when it already does.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : Wait(true), condition(std::move(condition)) {}
    bool IsOver() override { return bool(condition()); }

private:
    Condition condition;
};

template <class Condition>
auto While(Condition condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A started routine. Dropping the handle leaves it running; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::shared_ptr<RoutineRun> run;
};

}  // namespace engine
