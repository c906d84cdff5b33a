#pragma once

#include "engine/core/object.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {
class Animation;
class Image;
}  // namespace engine

/// The ring over a station: it fills while food cooks, and again, in red, until the food burns.
class RadialTimerDisplay : public engine::Component {
public:
    enum class Mode { bake, burn };

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    /// Shows an empty ring of that mode.
    void Begin(Mode newMode);
    void SetVisibility(bool visible);
    /// A ring that shows is hidden first, and comes back in its new look.
    void SetMode(Mode newMode);
    /// How full the ring is.
    void SetRemainingRatio(float ratio);

private:
    struct Look {
        engine::Sprite background, fillBar, foreground;

        void Describe(engine::Schema& schema);
    };

    void OnTimerHidden();
    void ApplyLook();
    void UpdateBurnWarning();

    engine::Ref<engine::Object> content, breathingMask, burnWarning;
    engine::Ref<engine::Animation> contentAnimation;
    engine::Ref<engine::Image> backgroundImage, fillBarImage, foregroundImage;
    Look bakeLook, burnLook;
    float burnWarningThreshold = 0.55f;

    bool isVisible = false;
    Mode mode = Mode::bake;
};
