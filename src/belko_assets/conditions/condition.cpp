/*
 * Fires configured events according to whether all the conditions beside a listener hold. The
 * listener gathers its sibling conditions once, on creation, and then checks them at the moments
 * its flags select, or whenever the Check action is run. Each check reads the conditions anew; no
 * earlier result is kept.
 */
#include "belko_assets/conditions/condition.hpp"

#include <algorithm>

namespace BelkoAssets::ConditionSystem {
namespace {
const engine::Registration<ConditionListener> registration;
constexpr void (ConditionListener::*check)() = &ConditionListener::Check;
}  // namespace

bool Condition::ConditionsMet(const List& conditions) {
    // With no conditions at all this is true, so a listener without any reports them as met.
    return std::ranges::all_of(conditions, [](const auto& condition) { return condition->ConditionMet(); });
}

Condition::List Condition::GetConditions(const engine::Component& component) {
    List conditions;
    // The cast yields null for components of other kinds, which are skipped.
    for (const auto& sibling : component.Owner().Components())
        if (auto* condition = dynamic_cast<Condition*>(sibling.get())) conditions.emplace_back(condition);
    return conditions;
}

void ConditionListener::Describe(engine::Schema& schema) {
    schema.Field("onConditionsMet", onConditionsMet);
    schema.Field("onConditionsNotMet", onConditionsNotMet);
    schema.Field("onCondition", onCondition);
    schema.Field("onNotCondition", onNotCondition);
    schema.Field("checkOnCreation", checkOnCreation);
    schema.Field("checkOnActivation", checkOnActivation);
    schema.Field("checkOnFirstFrame", checkOnFirstFrame);
    schema.Field("checkOnChange", checkOnChange);
    schema.Action("Check", check);
}

void ConditionListener::OnCreate() {
    // Gathered before the first check, as an empty list would pass for met. Conditions added to
    // the owner later are not seen.
    conditions = Condition::GetConditions(*this);
    if (checkOnChange)
        for (const auto& condition : conditions) condition->stateChanged.Add(this, check);
    if (checkOnCreation) Check();
}

void ConditionListener::OnActivate() {
    if (checkOnActivation) Check();
}

void ConditionListener::OnFirstFrame() {
    if (checkOnFirstFrame) Check();
}

void ConditionListener::Check() {
    // Evaluated once, so the three events of a check agree: when false, onConditionsNotMet fires,
    // onCondition gets false and onNotCondition gets true.
    const bool met = Condition::ConditionsMet(conditions);
    (met ? onConditionsMet : onConditionsNotMet).Invoke();
    onCondition.Invoke(met);
    onNotCondition.Invoke(!met);
}

}  // namespace BelkoAssets::ConditionSystem
