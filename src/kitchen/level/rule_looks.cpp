/*
 * Picks the sprite and text that stand for a sub-level's goal or limit. The results point into the
 * asset's own fields, so they are valid only as long as the asset is.
 */
#include "kitchen/level/rule_looks.hpp"

namespace {
const engine::Registration<RuleLooks> registration;
}

void RuleLooks::Look::Describe(engine::Schema& schema) {
    schema.Required("sprite", sprite);
    schema.Required("text", text);
}

void RuleLooks::Describe(engine::Schema& schema) {
    schema.Required("coins", coins);
    schema.Required("likes", likes);
    schema.Required("dishes", dishes);
    schema.Required("time", time);
    schema.Required("customerCount", customerCount);
    schema.Required("noBurn", noBurn);
    schema.Required("noTrash", noTrash);
    schema.Required("noUpsetCustomer", noUpsetCustomer);
}

const RuleLooks::Look& RuleLooks::GoalOf(const SubLevel& subLevel) const {
    // A goal that is neither coins nor likes gets the dishes look, so a new goal type needs a
    // branch here.
    if (subLevel.MyGoalType() == SubLevel::GoalType::coins) return coins;
    return subLevel.MyGoalType() == SubLevel::GoalType::likes ? likes : dishes;
}

const RuleLooks::Look* RuleLooks::SecondaryLimitOf(const SubLevel& subLevel) const {
    switch (subLevel.MySecondaryLimitType()) {
        case SubLevel::SecondaryLimitType::noBurn: return &noBurn;
        case SubLevel::SecondaryLimitType::noTrash: return &noTrash;
        case SubLevel::SecondaryLimitType::noUpsetCustomer: return &noUpsetCustomer;
        // Leaves the switch for the null below, which callers must check for.
        case SubLevel::SecondaryLimitType::none: break;
    }
    return nullptr;
}
