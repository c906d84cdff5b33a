#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.hpp"

namespace engine {

class Entity;
struct FieldType;

/// A method that data may call.
struct ActionInfo {
    std::string_view name;
    /// Null when it takes nothing.
    const FieldType* parameter = nullptr;
    AnyMethod method;
    void (*call)(AnyMethod method, Entity& target, void* argument) = nullptr;
};

/// The calls that data has put in an `ActionList`.
class AuthoredActions {
public:
    struct Call {
        Ref<Entity> target;
        ActionInfo action;
        /// Null when the action takes nothing, or takes what the list is invoked with.
        std::shared_ptr<void> argument;
    };

    std::vector<Call> calls;

protected:
    void RunCalls(void* value) const;
};

/// An event wired in data, as in `onClick: [Window.Hide, events/open_shop.Raise]`, to which code may also listen.
/// It carries at most one value, which goes to the actions that take one and were given none.
template <class... Value>
class ActionList : public AuthoredActions, public Signal<Value...> {
public:
    /// Runs the authored calls in order, then the listeners.
    void Invoke(Value... value) const {
        void* passed = nullptr;
        ((passed = &value), ...);
        RunCalls(passed);
        Raise(value...);
    }

private:
    using Signal<Value...>::Raise;
};

}  // namespace engine
