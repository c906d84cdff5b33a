#pragma once

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"

class FlyingObject;
class LevelButtonsManager_Normal;

/// The first step after a level: it pays the level's coins, and flies its key card to the chest.
class PostGameFlyingObjectController : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool CanRunKeyCard() const;
    static bool CanRunCoin();
    static bool CanAnimateCoin();

    bool CanRun() const override { return CanRunKeyCard() || CanRunCoin(); }
    bool BlockInput() const override { return true; }
    engine::Routine Run() override { return Run(false); }
    /// `force` shows both flights whatever was earned.
    engine::Routine Run(bool force);

private:
    static void PayCoins(bool isShown);
    /// A card that is still to fly is already counted, but must not show on the chest yet.
    static void ShiftChestCounters(int by);
    engine::Routine FlyKeyCard();

    /// An event's map has no key cards, and leaves these two unsaid.
    engine::Ref<FlyingObject> flyingKeyCard;
    engine::Ref<LevelButtonsManager_Normal> levelButtonsManager;
    engine::Curve preFlightScaleCurve;
    float preFlightScaleDuration = 0.5f, flyingKeyCardDelayAfterCoin = 0;
    engine::ActionList<> onKeyCardReachedTarget;
};
