#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
class Hole;
}

/// Decides which taps the tutorial overlay catches: all but those in a hole, or none at all.
class RaycastMask : public engine::Component, public engine::TapFilter {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;
    bool AllowsTap(engine::Vec2 worldPoint) const override { return !alwaysAllowInput && !IsInHole(worldPoint); }

    void AddHole(engine::Hole& hole);
    void SetAlwaysAllowInput(bool allow) { alwaysAllowInput = allow; }
    bool AlwaysAllowsInput() const { return alwaysAllowInput; }

    /// Invoked a moment after a tap has gone through a hole, so that the game has seen the tap first.
    engine::ActionList<> onClick;

private:
    bool IsInHole(engine::Vec2 worldPoint) const;
    engine::Routine AnnounceClick();

    std::vector<engine::Ref<engine::Hole>> holes;
    /// Whether the press counts as the tap, rather than the release.
    bool touchMode = false;
    bool alwaysAllowInput = false;
};
