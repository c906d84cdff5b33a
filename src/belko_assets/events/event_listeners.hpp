/*
 * Turns events and moments of an object's life into action lists that data can fill in. The event
 * listeners hook onto a shared event asset while they are active and run their list when it is
 * raised. The animation listener waits to be called by name, and the rest override one or two
 * life-cycle methods and invoke their list from there.
 */
#pragma once

#include "belko_assets/events/game_event.hpp"

/// Runs its actions whenever the event is raised while it is active.
template <class Event>
class EventListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override {
        // Required, because activation and deactivation both follow this reference without
        // checking it.
        schema.Required("event", event);
        schema.Field("listener", listener);
    }
    // Must stay paired with the removal in `OnDeactivate`: an event keeps duplicates, so a second
    // registration would run the list twice for one raise.
    void OnActivate() override { event->Register(this, &EventListener::OnEventInvoked); }
    void OnDeactivate() override { event->UnRegister(this, &EventListener::OnEventInvoked); }
    void OnEventInvoked() { listener.Invoke(); }

private:
    engine::Asset<Event> event;
    engine::ActionList<> listener;
};

class GameEventListener : public EventListener<GameEvent> {};
class ScriptableEventListener : public EventListener<ScriptableEvent> {};

/// Passes an event of an animation on to other actions.
class AnimationEventListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override {
        schema.Field("listener", listener);
        // The action is bound by this text, so renaming the method alone leaves the data's name
        // for it unchanged.
        schema.Action("OnAnimationEventInvoked", &AnimationEventListener::OnAnimationEventInvoked);
    }
    void OnAnimationEventInvoked() { listener.Invoke(); }

    engine::ActionList<> listener;
};

// Each of the rest turns one moment of its object's life into actions.

class CreationEvent : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Field("onCreated", onCreated); }
    void OnCreate() override { onCreated.Invoke(); }

    engine::ActionList<> onCreated;
};

class ActivationListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Field("onActivated", onActivated); }
    void OnActivate() override { onActivated.Invoke(); }

    engine::ActionList<> onActivated;
};

// One list serves both directions: its actions receive true on activation and false on
// deactivation, so a single entry can follow the object's state.
class ActivationStateListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Field("onActiveChanged", onActiveChanged); }
    void OnActivate() override { onActiveChanged.Invoke(true); }
    void OnDeactivate() override { onActiveChanged.Invoke(false); }

    engine::ActionList<bool> onActiveChanged;
};

class FirstFrameEvent : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Field("onFirstFrame", onFirstFrame); }
    void OnFirstFrame() override { onFirstFrame.Invoke(); }

    engine::ActionList<> onFirstFrame;
};

class DeactivationEvent : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Field("event", event); }
    void OnDeactivate() override { event.Invoke(); }

    engine::ActionList<> event;
};
