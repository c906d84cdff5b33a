#pragma once

#include "belko_assets/values/scriptable_value.hpp"
#include "foundation/sequence/sequence_step.hpp"

class ScrollManager;
class SequenceManager;

/// Stands in a sequence for a step that registers itself here. Until one has, it declines.
class ScriptableSequenceStep : public BelkoAssets::ScriptableValue::ScriptableValue<engine::Ref<ISequenceStep>>,
                               public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    /// Ignores a component that is not a step.
    void TrySetValue(engine::Component& component);

    bool CanRun() const override { return Value() && Value()->CanRun(); }
    bool BlockInput() const override { return Value() && Value()->BlockInput(); }
    engine::Routine Run() override;
};

/// Stands in a sequence for a step that the scene may lack, and then declines.
class SequenceStepDelegate : public engine::Component, public ISequenceStep {
public:
    bool CanRun() const override { return DelegatedStep() && DelegatedStep()->CanRun(); }
    bool BlockInput() const override { return DelegatedStep() && DelegatedStep()->BlockInput(); }
    engine::Routine Run() override { return DelegatedStep() ? DelegatedStep()->Run() : engine::Routine(); }

protected:
    virtual ISequenceStep* DelegatedStep() const = 0;
};

/// Lets a chest that is claimed after the sequence has ended move the map on, as the scroll step would have.
class RunScrollManagerStepAfterChestRewardScreen : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    void OnChestRewardScreenHide();

    engine::Ref<ScrollManager> scrollManager;
    engine::Ref<SequenceManager> sequenceManager;
    engine::Ref<engine::Object> chestRewardScreen;
};
