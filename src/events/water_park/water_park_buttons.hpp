#pragma once

#include "events/framework/countdown.hpp"
#include "foundation/sequence/sequence_step.hpp"

namespace BelkoAssets::FlyingCanvasObject {
class FlyingCanvasObject;
}
namespace WaterPark {
class Data;
}

/// A button of the water park's map that shows the time left. As a step, it has what was just won fly to it.
class WaterParkCollectingButton : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

    bool CanRun() const override { return HasPending(); }
    bool BlockInput() const override { return true; }
    engine::Routine Run() override;

protected:
    virtual bool& HasPending() const = 0;

    engine::Asset<WaterPark::Data> data;

private:
    Countdown countdown;
    engine::Template<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> flyingScorePrefab;
};

/// Collects the balls, and shows the player's rank.
class WaterParkLeaderboardButton : public WaterParkCollectingButton {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    void UpdateRankText();

private:
    bool& HasPending() const override;

    engine::Ref<engine::Text> rankText;
};

/// Collects the droplets.
class WaterSplashButton : public WaterParkCollectingButton {
    bool& HasPending() const override;
};
