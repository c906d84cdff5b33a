#pragma once

#include "dev/balance/kitchen_economy.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {

/// A kitchen's levels as its menu suggests them: who comes, how fast, wanting what, and under which rules. The goals
/// are only placeholders, and there are no items yet. The same blueprint always gives the same draft.
KitchenPlan DraftLevels(const blueprint::Kitchen& kitchen);

/// Gives the customers of a sub-level that many times as long to come and, by half as much, to wait.
SubLevel::Rules Eased(SubLevel::Rules rules, float factor);

}  // namespace dev
