/*
 * Answers what a stage demands and where it stands within its level. A stage reaches its kitchen,
 * its number and its remote goal through the `KitchenLevelList` it refers to, so that list must
 * outlive it. A level holds its three stages by value and recognises them by address, so a copy of
 * a stage does not count as one of its own.
 */
#include "gamedata/kitchen_content/level.hpp"

#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/remote/kitchen_records.hpp"

KitchenInfo& SubLevel::MyKitchenInfo() const {
    return list.Kitchen();
}

int SubLevel::GoalAmount() const {
    if (!list.LevelRemote()) return rules.goalAmount;
    const auto [levelNumber, subLevelIndex] = list.GetLevelNumberAndSubLevelIndex(*this);
    const int remoteGoal = list.LevelRemote()->GetGoalForSubLevel(levelNumber, subLevelIndex);
    // A remote goal of 0 still counts; only a negative one falls back to the authored goal.
    return remoteGoal >= 0 ? remoteGoal : rules.goalAmount;
}

float SubLevel::ShortestWin() const {
    if (HasTimeLimit()) return float(std::max(rules.timeLimit, 0));
    // With 5 customers and a shortest gap of 3 seconds, 4 gaps make 12 seconds. The bounds at 0
    // keep unchecked rules from giving a negative time.
    return float(std::max(rules.customerLimit - 1, 0)) * std::max(rules.timeBetweenCustomers.x, 0.0f);
}

void SubLevel::UnlockAllNecessaryIngredients(const KitchenDatabase& database) const {
    database.ForEachOrderedIngredient(*this, [this](IngredientParameters& ingredient) {
        // A new ingredient brings new things to buy.
        if (ingredient.Unlock()) KitchenUpgradeInfo::SetFullyUpgraded(MyKitchenInfo().Index(), false);
    });
}

Level::Level(const KitchenLevelList& list, std::array<SubLevel::Rules, subLevelCount> rules)
    : subLevels{{{list, std::move(rules[0])}, {list, std::move(rules[1])}, {list, std::move(rules[2])}}} {}

int Level::TicketSubLevelIndex() const {
    for (int index = 0; index < subLevelCount; ++index)
        if (subLevels[index].GetRules().holdsKeyCard) return index;
    return -1;
}

SubLevel* Level::GetSubLevel(int index) {
    return index >= 0 && index < subLevelCount ? &subLevels[index] : nullptr;
}

int Level::GetSubLevelIndex(const SubLevel& subLevel) const {
    for (int index = 0; index < subLevelCount; ++index)
        if (&subLevels[index] == &subLevel) return index;
    return -1;
}
