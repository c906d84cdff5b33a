#pragma once

#include "engine/engine.hpp"

/// Lies over the whole scene, as the loading screen or an ad does, and has the back key to itself while it is active.
/// Of several, the one activated last has it.
class BackKeyCover : public engine::Component {
public:
    /// What the scene's own handlers ask: the key went down in this frame, and nothing covers them.
    static bool WasPressedInScene();

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    /// It answers late, or by closing it would let the same press through to what lies below.
    void OnLateFrame() override;

private:
    engine::ActionList<> onBack;
    bool hasKey = false;
};
