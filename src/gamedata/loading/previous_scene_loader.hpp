#pragma once

#include "engine/engine.hpp"

/// The way back from a kitchen or the upgrade scene.
class PreviousSceneLoader : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    /// Leaving a kitchen this way gives its energy back.
    static void LoadPreviousScene();
};
