#pragma once

#include "engine/engine.hpp"

class ScriptableEvent;

/// What the pause button and the back key both do: ask for the pause screen, if there is play to pause.
class PauseControl : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void RequestPause();

private:
    engine::Asset<ScriptableEvent> showPauseEvent;
};
