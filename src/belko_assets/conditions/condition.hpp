#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace BelkoAssets::ConditionSystem {

/// A yes-or-no question that data can plug in. A subclass calls `InvokeStateChanged` when its answer may have changed.
class Condition : public engine::Component {
public:
    using List = std::vector<engine::Ref<Condition>>;

    /// True for an empty list. It stops at the first that is not met.
    static bool ConditionsMet(const List& conditions);
    /// Those on the same object as `component`.
    static List GetConditions(const engine::Component& component);

    virtual bool ConditionMet() const = 0;
    void InvokeStateChanged() const { stateChanged.Raise(); }

    engine::Signal<> stateChanged;
};

/// Runs actions according to whether all the conditions on its object are met.
class ConditionListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    using Component::Check;
    void Check();

    engine::ActionList<> onConditionsMet, onConditionsNotMet;
    engine::ActionList<bool> onCondition, onNotCondition;

private:
    bool checkOnCreation = false, checkOnActivation = false, checkOnFirstFrame = false, checkOnChange = false;
    Condition::List conditions;
};

}  // namespace BelkoAssets::ConditionSystem
