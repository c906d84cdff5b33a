#pragma once

#include "engine/engine.hpp"

/// Takes the game from launch to the start scene: services first, then content delivery, then the loading manager.
class BootSceneLoader : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override { StartRoutine(Boot()); }

private:
    engine::Routine Boot();

    engine::SceneReference sceneReference;
};
