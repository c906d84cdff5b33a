#pragma once

#include "events/framework/event_button.hpp"
#include "foundation/sequence/sequence_step.hpp"

namespace PizzaDelivery {
class Data;
}

/// As a step, it greets a won pizza level with a shower of slices.
class PizzaDeliveryButton : public TimeAndLevelBasedIGEButton, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;

    bool CanRun() const override;
    bool BlockInput() const override { return true; }
    engine::Routine Run() override;

private:
    engine::Template<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> flyingScorePrefab;
};

/// Shows in the level window what winning a pizza level would bring.
class LevelWindowPizzaDeliveryIndicator : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Asset<PizzaDelivery::Data> data;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Text> potentialScoreText;
};
