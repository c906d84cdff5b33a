/*
 * Passes a request for the pause screen on as an event, but only while the level is playing, and
 * leaves the level's state alone.
 */
#include "kitchen/level/pause_control.hpp"

#include "belko_assets/events/game_event.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {
const engine::Registration<PauseControl> registration;
}

void PauseControl::Describe(engine::Schema& schema) {
    schema.Required("showPauseEvent", showPauseEvent);
    schema.Action("RequestPause", &PauseControl::RequestPause);
}

void PauseControl::RequestPause() {
    if (LevelManager::Current().IsPlaying()) showPauseEvent->Invoke();
}
