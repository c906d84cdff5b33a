#pragma once

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"

class AccumulableAddedEffectManager;
class Currency;
class SimpleAudioEvent;

namespace engine {
class Animator;
class Text;
}  // namespace engine

/// Shows how much of a currency the player has. Outside the kitchen, a gain is counted up with some ceremony.
class TopBarElement : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Shows the count at once.
    void SetCountText();

private:
    void OnCurrencyCountChanged();
    engine::Routine CountUp();

    engine::Asset<Currency> currency;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Animator> animator;
    engine::Curve animationCurve;
    engine::Asset<SimpleAudioEvent> addCurrencyAudio;
    engine::Ref<AccumulableAddedEffectManager> accumulableAddedEffectManager;

    /// The last count that was shown at rest.
    int previousCount = 0;
    /// The count on show, also halfway through counting up.
    int displayCount = 0;
    engine::RoutineHandle setCountTextRoutine;
};
