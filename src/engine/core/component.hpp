#pragma once

#include <functional>
#include <string_view>

#include "engine/core/entity.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Object;

/// Which of the every-frame callbacks a component type has; the others are never visited.
struct FrameCallbacks {
    bool frame = false, lateFrame = false;
};

/// A piece of behaviour on an object.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnActivate` and `OnDeactivate`.
    bool IsLive() const { return isLive; }
    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait, then on from frame to frame until it ends, is stopped, or the object is
    /// deactivated. On an inactive object it logs an error and runs nothing.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops every routine and delayed call of this component that has that name.
    void StopRoutine(std::string_view name);
    /// Leaves delayed calls alone.
    void StopAllRoutines();
    /// Calls after a while on the game clock, even if the object is inactive by then.
    RoutineHandle CallAfter(float seconds, std::function<void()> call, std::string_view name = {});

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first `OnFrame` and after everything loaded with it has been activated.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivate() {}
    /// Only for a component that has had its `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend Object;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class Schema;

    Object* owner = nullptr;
    FrameCallbacks callbacks;
    int routineCount = 0;
    bool isEnabled = true, isCreated = false, isLive = false, hasHadFirstFrame = false;
};

template <class T>
constexpr FrameCallbacks FrameCallbacksOf() {
    // An override that is private fails the test as well, which is the answer we want.
    using Inherited = void (Component::*)();
    return {!requires {requires std::same_as<decltype(&T::OnFrame), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};  // namespace engine
}

}  // namespace engine
