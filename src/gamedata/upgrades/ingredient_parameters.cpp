/*
 * Keeps each ingredient's identity, lock and current look. The name is the root of it all: it
 * makes the save keys and the dish ids, so `Check` refuses one that is taken. A main-dish
 * ingredient has no upgrade state of its own but reads its dispenser's, so their ladders must be
 * equally long. A side dish is upgraded by itself, from its own ladder and with its own remote
 * price.
 */
#include "gamedata/upgrades/ingredient_parameters.hpp"

#include <strings.h>

#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/upgrades/dispenser_parameters.hpp"

using engine::Sprite;

namespace {
const engine::Registration<MainDishIngredientParameters, SideDishIngredientParameters> registration;
}

void IngredientParameters::MoveCondition::IngredientCondition::Describe(engine::Schema& schema) {
    schema.Required("ingredient", ingredient);
    schema.Field("mustExist", mustExist);
}

void IngredientParameters::MoveCondition::Describe(engine::Schema& schema) {
    schema.Field("mustBeEmpty", mustBeEmpty);
    schema.Field("mustNotBeEmpty", mustNotBeEmpty);
    schema.Field("ingredientsToCheck", ingredientsToCheck);
}

void IngredientParameters::Describe(engine::Schema& schema) {
    schema.Required("ingredientName", ingredientName);
    schema.Field("achievement", achievement);
    // The data's names for the three move conditions differ from the members', so renaming a
    // member must leave the quoted name alone.
    schema.Field("moveFromDispenserCondition", moveFromDispenser);
    schema.Field("moveFromIntermediatePlaceCondition", moveFromIntermediatePlace);
    schema.Field("moveFromBakePlaceCondition", moveFromBakePlace);
    schema.Field("canBeUpgraded", canBeUpgraded);
}

void IngredientParameters::Check(std::vector<std::string>& problems) {
    for (engine::Entity* entity : engine::Assets::Loaded()) {
        // Looking only at the entities before this one reports each clash once, from the later of
        // the two.
        if (entity == this) break;
        // The cast to the common base makes a main-dish and a side-dish ingredient clash as well.
        const auto* other = dynamic_cast<IngredientParameters*>(entity);
        if (other && CompareTo(*other) == 0)
            problems.push_back(fmt::format("ingredient names are save keys, and '{}' is taken by {}", ingredientName,
                                           other->Origin().ToString()));
    }
}

// Letter case is ignored: `Bun` and `bun` compare as 0, which `Check` counts as the same name. The
// sign gives the order that `DishId` sorts by.
int IngredientParameters::CompareTo(const IngredientParameters& other) const {
    return strcasecmp(ingredientName.c_str(), other.ingredientName.c_str());
}

const std::string& IngredientParameters::IsLockedStateKey() const {
    // Built on first use and then kept, so a later change of name wouldn't reach it. Empty can
    // only mean not built yet, as the prefix is always there.
    if (isLockedKey.empty()) isLockedKey = "isLocked_" + ingredientName;
    return isLockedKey;
}

// True only when the state changes, so a second call neither writes nor marks the ingredient as
// new again.
bool IngredientParameters::Unlock() {
    if (!IsLocked()) return false;
    FileBasedPrefs::SetBool(IsLockedStateKey(), false);
    SetIsRecentlyUnlocked(true);
    IsRecentlyUnlocked_Gameplay = true;
    return true;
}

bool IngredientParameters::Lock() {
    if (IsLocked()) return false;
    // Deletes the entry instead of storing true, so the ingredient goes back to the state it has
    // with nothing saved. Both marks of a recent unlocking go with it.
    FileBasedPrefs::DeleteBool(IsLockedStateKey());
    FileBasedPrefs::DeleteBool(IsRecentlyUnlockedStateKey());
    IsRecentlyUnlocked_Gameplay = false;
    return true;
}

void IngredientParameters::OnServe() const {
    if (achievement) achievement->Add();
}

void MainDishIngredientParameters::Describe(engine::Schema& schema) {
    IngredientParameters::Describe(schema);
    schema.Required("baseMainUpgrade", ladder.base);
    schema.Field("mainUpgrades", ladder.upgrades);
    // May be left out: the dispenser then enters itself through `AdoptDispenser` when it is
    // created.
    schema.Field("ingredientDispenser", ingredientDispenser);
}

void MainDishIngredientParameters::Check(std::vector<std::string>& problems) {
    IngredientParameters::Check(problems);
    // No dispenser counts as a single state, the base. An upgradable ingredient with 3 upgrades
    // has 4 states, so without a dispenser it is reported as 3 against 0.
    const int dispenserStates = ingredientDispenser ? ingredientDispenser->UpgradeStateCount() : 1;
    if (canBeUpgraded && UpgradeStateCount() != dispenserStates)
        problems.push_back(fmt::format("'{}' has {} upgrades, but its dispenser has {}", IngredientName(),
                                       UpgradeStateCount() - 1, dispenserStates - 1));
}

void MainDishIngredientParameters::AdoptDispenser(IngredientDispenserParameters& dispenser) {
    // A dispenser named in data, or the first to come, is kept; later ones are ignored.
    if (!ingredientDispenser) ingredientDispenser = dispenser;
}

int MainDishIngredientParameters::TrueUpgradeState() const {
    // -1 stands for no upgrade, for an ingredient that can't have one or has no dispenser to
    // follow.
    if (!canBeUpgraded || !ingredientDispenser) return -1;
    const int state = ingredientDispenser->UpgradeState();
    // States count from 0, so 3 upgrades allow up to 2. A dispenser at state 3 is logged, and the
    // ingredient stays at 2, its last look, rather than reading past its ladder.
    if (state < UpgradeCount()) return state;
    engine::Log::Error(
        "UPGRADE STATE MISMATCH! MAKE SURE INGREDIENT AND ITS DISPENSER HAVE THE SAME NUMBER OF UPGRADES DEFINED!");
    return UpgradeCount() - 1;
}

// The remote price is ignored, since the dispenser's step carries the price and takes only the
// list of changes from here.
Upgrades::UpgradeInfo MainDishIngredientParameters::NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData*) const {
    return Upgrades::Ingredient::GetUpgradeInfo(Current(), ladder.At(NextState()));
}

Sprite MainDishIngredientParameters::NotBakedSprite(bool isForDisplay) const {
    return Current().GetSprite(Upgrades::Ingredient::SpriteType::notBaked, isForDisplay);
}

Sprite MainDishIngredientParameters::BakedSprite(bool isForDisplay) const {
    return Current().GetSprite(Upgrades::Ingredient::SpriteType::baked, isForDisplay);
}

Sprite MainDishIngredientParameters::BakedSpriteInBakePlace(bool isForDisplay) const {
    return Current().GetSprite(Upgrades::Ingredient::SpriteType::bakedInBakePlace, isForDisplay);
}

Sprite MainDishIngredientParameters::BurnedSprite(bool isForDisplay) const {
    return Current().GetSprite(Upgrades::Ingredient::SpriteType::burned, isForDisplay);
}

void SideDishIngredientParameters::Describe(engine::Schema& schema) {
    IngredientParameters::Describe(schema);
    schema.Required("baseSideUpgrade", ladder.base);
    schema.Field("sideUpgrades", ladder.upgrades);
}

Sprite SideDishIngredientParameters::CurrentUpgradeSprite() const {
    // Without upgrades there is no upgrade picture to show, so the sprite is empty even though the
    // base step may have one.
    return canBeUpgraded ? Current().upgradeSprite : Sprite();
}

Upgrades::UpgradeInfo SideDishIngredientParameters::NextUpgradeInfo(
    const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
    return NextStep(ladder, upgradeRemote);
}

Sprite SideDishIngredientParameters::NotBakedSprite(bool isForDisplay) const {
    // A side dish has no baking stages, so its one ingredient picture answers for the unbaked one.
    return Current().GetSprite(Upgrades::SideDishIngredient::SpriteType::ingredient, isForDisplay);
}

Sprite SideDishIngredientParameters::ContainerSprite() const {
    return Current().GetSprite(Upgrades::SideDishIngredient::SpriteType::container, false);
}

std::string DishId(std::vector<engine::Asset<IngredientParameters>>& ingredients) {
    // Sorting makes the id independent of the order in which the dish was put together: `Patty`,
    // `Bun` and `Bun`, `Patty` both give `BunPatty`. It is done in place, so the caller's list is
    // reordered too. An ingredient present twice appears twice in the id, and an empty list gives
    // an empty one.
    std::ranges::sort(ingredients, [](auto& one, auto& other) { return one->CompareTo(*other) < 0; });
    std::string id;
    for (auto& ingredient : ingredients) id += ingredient->IngredientName();
    return id;
}
