#pragma once

#include <any>
#include <utility>
#include <vector>

#include "engine/engine.hpp"

/// What the parameterless event assets share. A listener lapses with its owner.
class EventAsset : public engine::DataAsset {
public:
    /// `listener` is a method of `owner`, or a closure. Registered twice, it runs twice.
    template <class Owner, class Listener>
    void Register(Owner* owner, Listener listener) {
        listeners.Add(owner, std::move(listener));
    }
    template <class Method>
    void UnRegister(const engine::Trackable* owner, Method method) {
        listeners.Remove(owner, method);
    }
    bool IsNull() const { return listeners.IsEmpty(); }

protected:
    engine::Signal<> listeners;
};

/// The wire that scenes are assembled with: raisers and listeners share the asset, and never know each other.
class GameEvent : public EventAsset {
public:
    void Describe(engine::Schema& schema) override;
    void Raise() const { listeners.Raise(); }
};

/// The event that shows or hides a screen.
class ScriptableEvent : public EventAsset {
public:
    void Describe(engine::Schema& schema) override;
    void Invoke() const { listeners.Raise(); }

    /// Throws when there is no event.
    static ScriptableEvent& Require(const engine::Ref<ScriptableEvent>& event);
};

/// As in `showEvent += std::pair(this, &UiScreen::Show)`.
template <class Owner, class Method>
void operator+=(const engine::Ref<ScriptableEvent>& event, std::pair<Owner*, Method> listener) {
    ScriptableEvent::Require(event).Register(listener.first, listener.second);
}

template <class Owner, class Method>
void operator-=(const engine::Ref<ScriptableEvent>& event, std::pair<Owner*, Method> listener) {
    ScriptableEvent::Require(event).UnRegister(listener.first, listener.second);
}

/// An event that carries any values.
class ParametricGameEvent : public engine::DataAsset {
public:
    using Parameters = std::vector<std::any>;

    void Describe(engine::Schema& schema) override;
    void Raise() const { listeners.Raise({}); }
    void Raise(const Parameters& parameters) const { listeners.Raise(parameters); }

    template <class Owner, class Listener>
    void RegisterListener(Owner* owner, Listener listener) {
        listeners.Add(owner, std::move(listener));
    }
    template <class Method>
    void UnRegisterListener(const engine::Trackable* owner, Method method) {
        listeners.Remove(owner, method);
    }

private:
    engine::Signal<const Parameters&> listeners;
};
