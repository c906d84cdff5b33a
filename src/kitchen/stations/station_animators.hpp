#pragma once

#include <limits>

#include "engine/engine.hpp"

namespace engine {
class Animator;
}
class BakePlaceManagerParameters;
class BasePlace;
class Dispenser;
class DispenserParameters;
class Upgradable;

/// Mirrors a dispenser's state into the integer "State" of this object's animator.
class IngredientDispenserAnimator : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    /// Runs every frame, while `lastState` is still that of the frame before.
    virtual void Update_Internal(int /*state*/) {}

    engine::Ref<Dispenser> dispenser;
    engine::Ref<engine::Animator> animator;
    int lastState = -1;
};

/// While the dispenser prepares, takes a display round the places that are waiting for the ingredient.
class IngredientDispenserAnimator_PlaceBased : public IngredientDispenserAnimator {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    /// The animation calls this when it is done at one place.
    void OnPreparationFinished() { isPreparationFinished = true; }

protected:
    void Update_Internal(int state) override;

private:
    engine::Routine Animate();
    engine::Routine Move(engine::Vec2 target);
    engine::Vec2 PositionOver(const BasePlace& place) const;

    float placeCheckInterval = 0.5f, moveTime = 0.2f;
    engine::Asset<Upgradable> dispenserParams;
    /// From a place to the display, by upgrade state; the last holds for the states after it.
    std::vector<engine::Vec2> offsets;
    engine::Ref<engine::Object> dispenserDisplay;

    double lastPlaceCheckTime = std::numeric_limits<double>::lowest();
    engine::Vec2 originalDispenserDisplayPos{0};
    std::vector<engine::Ref<BasePlace>> availablePlaces;
    bool animating = false, isPreparationFinished = false;
};

/// Sets "AnimationSpeed" so that a clip of one second lasts as long as the dispenser's preparation.
class DispenserAnimationSpeedController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Asset<DispenserParameters> dispenserParameters;
};

/// Sets "BakeSpeed" so that a clip of one second lasts as long as the cooking, less a margin at each end.
class BakePlaceAnimationSpeedController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Animator> animator;
    float preDuration = 0, postDuration = 0;
    engine::Asset<BakePlaceManagerParameters> bakePlaceManagerParameters;
};
