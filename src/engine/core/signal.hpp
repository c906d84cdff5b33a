#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

/// A pointer to a method or function of any type, comparable and stored in place.
class AnyMethod {
public:
    AnyMethod() = default;
    template <class Method>
    explicit AnyMethod(Method method) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }
    template <class Method>
    Method As() const {
        Method method;
        std::memcpy(&method, bytes.data(), sizeof method);
        return method;
    }
    bool operator==(const AnyMethod&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

/// The part of `Signal` that does not depend on its arguments.
class AnySignal {
public:
    bool IsEmpty() const;
    /// Removes every listener of this owner, closures included.
    void RemoveAll(const Trackable* owner);
    void Clear() { listeners.reset(); }

protected:
    struct Listener {
        Watch owner;
        AnyMethod method;
        std::shared_ptr<void> target;  // owns a closure, or just points at the method's object
        void (*call)(const Listener&, void* arguments) = nullptr;
    };

    void Append(Listener listener);
    void RemoveLast(const Watch& owner, AnyMethod method);
    void CallAll(void* arguments) const;

private:
    // Replaced whole on every change, so that a raise can keep the list it began with.
    std::shared_ptr<const std::vector<Listener>> listeners;
};

/// A list of listeners, called in the order they were added. A listener lapses with its owner, and may take either
/// all of the arguments or none. A listener that throws ends the raise.
template <class... Args>
class Signal : public AnySignal {
public:
    /// `listener` is a method of `owner`, or a closure that lives no longer than `owner`.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable listener) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Append({Watch(*owner), AnyMethod(listener), {std::shared_ptr<void>(), owner}, [](auto& self, void* args) {
                        Call(args, self.method.template As<Callable>(), static_cast<Owner*>(self.target.get()));
                    }});
        } else {
            Append({Watch(*owner), {}, std::make_shared<Callable>(std::move(listener)), [](auto& self, void* args) {
                        Call(args, *static_cast<Callable*>(self.target.get()));
                    }});
        }
    }
    /// A static listener, for the rest of the run.
    template <class Result, class... Params>
    void Add(Result (*function)(Params...)) {
        Append({{}, AnyMethod(function), {}, [](auto& self, void* args) {
                    Call(args, self.method.template As<Result (*)(Params...)>());
                }});
    }

    /// Removes the latest registration of this pair, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Trackable* owner, Method method) {
        RemoveLast(Watch(*owner), AnyMethod(method));
    }
    template <class Result, class... Params>
    void Remove(Result (*function)(Params...)) {
        RemoveLast({}, AnyMethod(function));
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        CallAll(&arguments);
    }

private:
    template <class Callable, class... Bound>
    static void Call(void* arguments, Callable&& callable, Bound... bound) {
        if constexpr (std::is_invocable_v<Callable, Bound..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(callable, bound..., args...); },
                       *static_cast<std::tuple<Args&...>*>(arguments));
        } else {
            std::invoke(callable, bound...);
        }
    }
};

}  // namespace engine
