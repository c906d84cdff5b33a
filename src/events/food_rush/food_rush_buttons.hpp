#pragma once

#include "events/framework/event_button.hpp"
#include "foundation/sequence/sequence_step.hpp"

class FoodRushData;

namespace engine {
class Image;
}

/// Shows the way to the next step while the event runs. As a step, it greets a won level with a shower of points.
class FoodRushButton : public TimeAndLevelBasedIGEButton, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool CanRun() const override { return IsShown() && IsBackFromWonLevel(); }
    bool BlockInput() const override { return true; }
    engine::Routine Run() override;

private:
    bool ShouldBeShown() const override { return data->IsRunning(); }

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Image> scoreFill;
    engine::Template<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> flyingScorePrefab;
};

/// Shows its badge in the level window while the chosen level can earn points.
class LevelWindowFoodRushIndicator : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Asset<FoodRushData> data;
    engine::Ref<engine::Object> content;
};
