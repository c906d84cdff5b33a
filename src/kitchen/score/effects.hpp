#pragma once

#include <functional>
#include <vector>

#include "engine/engine.hpp"
#include "foundation/pool/pooled_component.hpp"

class GameEvent;

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

/// The cheer that pops up over a customer at each paid step of a combo.
class ComboEffect : public PooledComponent {
public:
    void Describe(engine::Schema& schema) override;
    void Show(int comboCount, int coinCount);
    /// Called by the end of its animation.
    void Hide() { Owner().SetActive(false); }

private:
    struct Look {
        engine::Term cheer;
        engine::Color color;

        void Describe(engine::Schema& schema);
    };

    engine::Ref<engine::Text> comboCountText, cheerText, coinText;
    engine::Ref<engine::Image> burst;
    /// From the first paid step on.
    std::vector<Look> looks;
};

/// The pudding that is passed along the counter when that booster has had an effect.
class PuddingEffect : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void Animate();
    void PlayParticleSystem();
    void StopParticleSystem();

private:
    engine::Asset<GameEvent> PuddingConsumedEvent;
    engine::Ref<engine::ParticleSystem> myParticleSystem;
};

/// The win popup's flourish for coins that an ad has doubled. Its object is inactive until it is shown.
class DoubleCoinEffect : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void Show(int coinCount, std::function<void()> onFinished);
    /// Called by the end of its animation.
    void OnAnimationFinished();

private:
    engine::Ref<engine::Text> coinCountText;
    std::function<void()> onAnimationFinished;
};
