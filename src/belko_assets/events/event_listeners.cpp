/*
 * Registers the listener components with the engine; their behaviour is all in the header.
 */
#include "belko_assets/events/event_listeners.hpp"

namespace {
const engine::Registration<GameEventListener, ScriptableEventListener, AnimationEventListener, CreationEvent,
                           ActivationListener, ActivationStateListener, FirstFrameEvent, DeactivationEvent>
    registration;
}
