/*
 * Shows an item's upgrade progress as a row of stars, one for each upgrade state, with pictures
 * that depend on whether the item is food or a tool. UpgradeStars::Show settles the kind once
 * through IsFood, dresses the background and hands the kind on to each star. Stars are
 * instantiated as needed and then kept, so one row can serve items with different numbers of
 * states.
 */
#include "meta/upgrades/upgrade_stars.hpp"

#include "engine/ui/image.hpp"
#include "gamedata/upgrades/dispenser_parameters.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

namespace {
const engine::Registration<UpgradableStar, UpgradeStars> registration;
}

bool IsFood(const Upgradable& upgradable) {
    // A pointer cast yields null on a mismatch, so whatever is neither of these two types counts
    // as a tool.
    return dynamic_cast<const IngredientParameters*>(&upgradable) ||
           dynamic_cast<const IngredientDispenserParameters*>(&upgradable);
}

void UpgradableStar::Describe(engine::Schema& schema) {
    schema.Required("indicator", indicator);
    schema.Required("indicatorSprite_dish", indicatorSprite_dish);
    schema.Required("indicatorSprite_tool", indicatorSprite_tool);
}

void UpgradableStar::Show(bool isReached, bool isDish) {
    indicator->SetSprite(isDish ? indicatorSprite_dish : indicatorSprite_tool);
    indicator->Owner().SetActive(isReached);
}

void UpgradeStars::Describe(engine::Schema& schema) {
    schema.Required("starPrefab", starPrefab);
    schema.Required("starParent", starParent);
    schema.Required("background", background);
    schema.Required("backgroundSprite_dish", backgroundSprite_dish);
    schema.Required("backgroundSprite_tool", backgroundSprite_tool);
    schema.Required("backgroundTypeIcon", backgroundTypeIcon);
    schema.Required("backgroundTypeSprite_dish", backgroundTypeSprite_dish);
    schema.Required("backgroundTypeSprite_tool", backgroundTypeSprite_tool);
}

void UpgradeStars::Show(const Upgradable& upgradable) {
    const bool isDish = IsFood(upgradable);
    background->SetSprite(isDish ? backgroundSprite_dish : backgroundSprite_tool);
    backgroundTypeIcon->SetSprite(isDish ? backgroundTypeSprite_dish : backgroundTypeSprite_tool);

    const int count = upgradable.UpgradeStateCount();
    while (std::ssize(stars) < count) stars.emplace_back(engine::Instantiate(*starPrefab, starParent.Get()));
    // Covers all stars made so far, not just count: after an item with 5 states, one with 3 hides
    // indexes 3 and 4. At UpgradeState() 1, indexes 0 to 2 are lit.
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->Owner().SetActive(i < count);
        stars[i]->Show(i <= upgradable.UpgradeState() + 1, isDish);  // the base state has a star too
    }
}
