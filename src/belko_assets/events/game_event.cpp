/*
 * Registers the event assets and names the actions through which data can raise them.
 */
#include "belko_assets/events/game_event.hpp"

#include <stdexcept>

namespace {
const engine::Registration<GameEvent, ScriptableEvent, ParametricGameEvent> registration;
}

void GameEvent::Describe(engine::Schema& schema) {
    schema.Action("Raise", &GameEvent::Raise);
}

void ScriptableEvent::Describe(engine::Schema& schema) {
    schema.Action("Invoke", &ScriptableEvent::Invoke);
}

// Turns an empty reference into an exception before `+=` or `-=` can follow it.
ScriptableEvent& ScriptableEvent::Require(const engine::Ref<ScriptableEvent>& event) {
    if (!event) throw std::logic_error("ScriptableEvent is null!");
    return *event;
}

void ParametricGameEvent::Describe(engine::Schema& schema) {
    // `Raise` is overloaded, so the cast picks the version without parameters.
    schema.Action("Raise", static_cast<void (ParametricGameEvent::*)() const>(&ParametricGameEvent::Raise));
}
