/*
 * Works out what each upgrade step costs and changes, and fills in pictures that a state leaves
 * out. The GetUpgradeInfo of a priced record starts from BaseUpgrade's price and appends the
 * values that differ. An item with no step left is recognised by current and upgraded being the
 * same object, so callers must pass references into the ladder, not copies. FillIn draws on the
 * previous state, which must itself be filled already, so a ladder is filled from its base
 * upwards. Only pictures are carried over; numbers stay as they were read.
 */
#include "gamedata/upgrades/upgrade_states.hpp"

#include <climits>

#include "gamedata/remote/kitchen_records.hpp"

namespace Upgrades {
namespace {

using engine::RoundToInt;
using engine::Sprite;

/// A step lists what it changes; an item with no step left lists what it has.
void List(UpgradeInfo& info, UpgradeItem item, bool isMaxed) {
    // With no step left both values are equal, so only the second test can let the item in, and a
    // zero is left out.
    if (item.currentValue != item.upgradedValue || (isMaxed && item.currentValue > 0))
        info.upgradeItems.push_back(item);
}

void Supply(Sprite& sprite, Sprite fallback) {
    if (!sprite) sprite = fallback;
}

/// A picture for orders that is not given is the one on the stations, if this state has a new one of those.
void SupplyPair(Sprite& inGame, Sprite& display, Sprite previousInGame, Sprite previousDisplay) {
    // Has to come before inGame is supplied: afterwards an inherited inGame would look like a new
    // one and displace previousDisplay.
    Supply(display, inGame ? inGame : previousDisplay);
    Supply(inGame, previousInGame);
}

}  // namespace

UpgradeInfo BaseUpgrade::GetUpgradeInfo(const BaseUpgrade&, const BaseUpgrade& upgraded, int remotePrice) {
    // A remote price of 0 counts as given and makes the step free; only a negative one falls back
    // to the price in the ladder.
    const int price = remotePrice >= 0 ? remotePrice : upgraded.upgradePrice;
    // Rounds to tens: 128 with a multiplier of 1 gives 12.8, then 13, then 130. The clamp turns a
    // negative result into 0 and keeps the final multiplication by ten within int.
    const int tens = RoundToInt(UpgradePrice_Remote::Multiplier() * float(price) / 10);
    return {std::clamp(tens, 0, INT_MAX / 10) * 10, {}};
}

void ServePlaceManager::Describe(engine::Schema& schema) {
    schema.Field("upgradePrice", upgradePrice);
    schema.Field("upgradeSprite", upgradeSprite);
    schema.Field("unlockedCount", unlockedCount, engine::Range::notNegative);
}

void ServePlaceManager::FillIn(const ServePlaceManager& previous) {
    Supply(upgradeSprite, previous.upgradeSprite);
}

UpgradeInfo ServePlaceManager::GetUpgradeInfo(const ServePlaceManager& current, const ServePlaceManager& upgraded,
                                              int remotePrice) {
    UpgradeInfo info = BaseUpgrade::GetUpgradeInfo(current, upgraded, remotePrice);
    List(info, {current.unlockedCount, upgraded.unlockedCount, UpgradeItemType::count}, &current == &upgraded);
    return info;
}

void BakePlaceManager::Describe(engine::Schema& schema) {
    ServePlaceManager::Describe(schema);
    schema.Field("bakeTime", bakeTime, engine::Range::aboveZero);
}

UpgradeInfo BakePlaceManager::GetUpgradeInfo(const BakePlaceManager& current, const BakePlaceManager& upgraded,
                                             int remotePrice) {
    UpgradeInfo info = ServePlaceManager::GetUpgradeInfo(current, upgraded, remotePrice);
    // Compared after rounding, so a change from 4.2 to 3.8 seconds is 4 to 4 and is not listed.
    // With no step left the time is added even when it is 0, which List would drop.
    const UpgradeItem time{RoundToInt(current.bakeTime), RoundToInt(upgraded.bakeTime), UpgradeItemType::time};
    if (time.currentValue != time.upgradedValue || &current == &upgraded) info.upgradeItems.push_back(time);
    return info;
}

void IngredientDispenser::Describe(engine::Schema& schema) {
    schema.Field("upgradePrice", upgradePrice);
    schema.Field("upgradeSprite", upgradeSprite);
    schema.Field("cooldownTime", cooldownTime, engine::Range::notNegative);
    schema.Field("unlockedCount", unlockedCount, engine::Range::notNegative);
    schema.Field("dispenserSprite", dispenserSprite);
}

void IngredientDispenser::FillIn(const IngredientDispenser& previous) {
    // upgradeSprite takes the display role here: a state with a new dispenserSprite but no
    // upgradeSprite shows the new dispenser picture, not the previous upgrade picture.
    SupplyPair(dispenserSprite, upgradeSprite, previous.dispenserSprite, previous.upgradeSprite);
}

UpgradeInfo IngredientDispenser::GetUpgradeInfo(const IngredientDispenser& current, const IngredientDispenser& upgraded,
                                                int remotePrice) {
    UpgradeInfo info = BaseUpgrade::GetUpgradeInfo(current, upgraded, remotePrice);
    const bool isMaxed = &current == &upgraded;
    // A cooldown of 0.3 seconds rounds to 0, so it is left out once no step remains.
    List(info, {RoundToInt(current.cooldownTime), RoundToInt(upgraded.cooldownTime), UpgradeItemType::time}, isMaxed);
    List(info, {current.unlockedCount, upgraded.unlockedCount, UpgradeItemType::count}, isMaxed);
    return info;
}

void SideDishIngredient::Describe(engine::Schema& schema) {
    schema.Field("upgradePrice", upgradePrice);
    schema.Field("upgradeSprite", upgradeSprite);
    schema.Field("ingredientPrice", ingredientPrice);
    schema.Field("ingredientSpriteInGame", ingredientSpriteInGame);
    schema.Field("containerSpriteInGame", containerSpriteInGame);
    schema.Field("ingredientSpriteDisplay", ingredientSpriteDisplay);
    schema.Field("containerSpriteDisplay", containerSpriteDisplay);
}

void SideDishIngredient::FillIn(const SideDishIngredient& previous) {
    // Must precede the pairs below, which fill ingredientSpriteInGame from the previous state. Run
    // later, it would take that inherited picture and pass over previous.upgradeSprite.
    Supply(upgradeSprite, ingredientSpriteInGame ? ingredientSpriteInGame : previous.upgradeSprite);
    SupplyPair(ingredientSpriteInGame, ingredientSpriteDisplay, previous.ingredientSpriteInGame,
               previous.ingredientSpriteDisplay);
    SupplyPair(containerSpriteInGame, containerSpriteDisplay, previous.containerSpriteInGame,
               previous.containerSpriteDisplay);
}

Sprite SideDishIngredient::GetSprite(SpriteType type, bool isForDisplay) const {
    switch (type) {
        case SpriteType::ingredient: return isForDisplay ? ingredientSpriteDisplay : ingredientSpriteInGame;
        case SpriteType::container: return isForDisplay ? containerSpriteDisplay : containerSpriteInGame;
    }
    return {};
}

UpgradeInfo SideDishIngredient::GetUpgradeInfo(const SideDishIngredient& current, const SideDishIngredient& upgraded,
                                               int remotePrice) {
    UpgradeInfo info = BaseUpgrade::GetUpgradeInfo(current, upgraded, remotePrice);
    // Compares what the ingredient adds to a dish's price; info.price holds the cost of the step
    // itself.
    List(info, {current.ingredientPrice, upgraded.ingredientPrice, UpgradeItemType::price}, &current == &upgraded);
    return info;
}

void Ingredient::Describe(engine::Schema& schema) {
    schema.Field("ingredientPrice", ingredientPrice);
    schema.Field("notBakedSpriteInGame", notBakedSpriteInGame);
    schema.Field("bakedInBakePlaceInGame", bakedInBakePlaceInGame);
    schema.Field("bakedSpriteInGame", bakedSpriteInGame);
    schema.Field("burnedSpriteInGame", burnedSpriteInGame);
    schema.Field("notBakedSpriteDisplay", notBakedSpriteDisplay);
    schema.Field("bakedSpriteDisplay", bakedSpriteDisplay);
    schema.Field("burnedSpriteDisplay", burnedSpriteDisplay);
}

void Ingredient::FillIn(const Ingredient& previous) {
    SupplyPair(notBakedSpriteInGame, notBakedSpriteDisplay, previous.notBakedSpriteInGame,
               previous.notBakedSpriteDisplay);
    SupplyPair(bakedSpriteInGame, bakedSpriteDisplay, previous.bakedSpriteInGame, previous.bakedSpriteDisplay);
    SupplyPair(burnedSpriteInGame, burnedSpriteDisplay, previous.burnedSpriteInGame, previous.burnedSpriteDisplay);
    // Supplied singly, since this picture has no display counterpart; GetSprite answers with an
    // empty sprite when it is asked for display.
    Supply(bakedInBakePlaceInGame, previous.bakedInBakePlaceInGame);
}

Sprite Ingredient::GetSprite(SpriteType type, bool isForDisplay) const {
    switch (type) {
        case SpriteType::notBaked: return isForDisplay ? notBakedSpriteDisplay : notBakedSpriteInGame;
        case SpriteType::bakedInBakePlace: return isForDisplay ? Sprite() : bakedInBakePlaceInGame;
        case SpriteType::baked: return isForDisplay ? bakedSpriteDisplay : bakedSpriteInGame;
        case SpriteType::burned: return isForDisplay ? burnedSpriteDisplay : burnedSpriteInGame;
    }
    return {};
}

// Ingredient does not derive from BaseUpgrade, so the price stays 0 and only a change in
// ingredientPrice is reported. A step from 5 to 7 gives one item; 7 to 7 across two different
// states gives none.
UpgradeInfo Ingredient::GetUpgradeInfo(const Ingredient& current, const Ingredient& upgraded) {
    UpgradeInfo info;
    List(info, {current.ingredientPrice, upgraded.ingredientPrice, UpgradeItemType::price}, &current == &upgraded);
    return info;
}

}  // namespace Upgrades
