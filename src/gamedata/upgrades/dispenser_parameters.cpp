/*
 * Reads the two kinds of dispenser from data and describes their next upgrade. Both take their
 * step from the shared ladder in `DispenserParameters`. The main-dish kind also links itself to
 * its ingredient on creation and adds the ingredient's changes to its own, since one purchase
 * upgrades both.
 */
#include "gamedata/upgrades/dispenser_parameters.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/audio/audio_event.hpp"

namespace {
const engine::Registration<IngredientDispenserParameters, SideDishDispenserManagerParameters> registration;
}

void DispenserParameters::Describe(engine::Schema& schema) {
    schema.Field("myPreparationType", myPreparationType);
    schema.Field("myDispenseType", myDispenseType);
    schema.Field("myFillType", myFillType);
    schema.Required("baseUpgrade", ladder.base);
    schema.Field("upgrades", ladder.upgrades);
    schema.Field("canBeUpgraded", canBeUpgraded);
    schema.Field("successfulDispenseEvent", successfulDispenseEvent);
    schema.Field("clickAudio", clickAudio);
}

Upgrades::UpgradeInfo DispenserParameters::NextUpgradeInfo(
    const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
    return NextStep(ladder, upgradeRemote);
}

void IngredientDispenserParameters::Describe(engine::Schema& schema) {
    schema.Required("ingredientToInstantiate", ingredientToInstantiate);
    DispenserParameters::Describe(schema);
    schema.Field("overrideNextPlaceUnlockCount", overrideNextPlaceUnlockCount);
}

// The link lets the ingredient follow this dispenser's upgrade state. An ingredient that already
// has a dispenser keeps it.
void IngredientDispenserParameters::OnCreate() {
    DispenserParameters::OnCreate();
    ingredientToInstantiate->AdoptDispenser(*this);
}

Upgrades::UpgradeInfo IngredientDispenserParameters::NextUpgradeInfo(
    const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
    Upgrades::UpgradeInfo info = DispenserParameters::NextUpgradeInfo(upgradeRemote);
    // Only the list of changes is taken from the ingredient; the rest of `info` stays as the
    // dispenser's ladder gave it. Null will do here, because a main-dish ingredient ignores the
    // remote price.
    std::ranges::copy(ingredientToInstantiate->NextUpgradeInfo(nullptr).upgradeItems,
                      std::back_inserter(info.upgradeItems));
    return info;
}

void SideDishDispenserManagerParameters::Describe(engine::Schema& schema) {
    schema.Required("ingredientToInstantiate", ingredientToInstantiate);
    DispenserParameters::Describe(schema);
    schema.Field("myAppearanceType", myAppearanceType);
    schema.Field("servePlaceIsSelf", servePlaceIsSelf);
    schema.Field("beginPreparationAudio", beginPreparationAudio);
    schema.Field("preparationAudio", preparationAudio);
    schema.Field("endPreparationAudio", endPreparationAudio);
}

engine::Sprite SideDishDispenserManagerParameters::CurrentUpgradeSprite() const {
    // A machine that can't be upgraded gives an empty sprite, where the base class would still
    // give the picture of its current step.
    return canBeUpgraded ? DispenserParameters::CurrentUpgradeSprite() : engine::Sprite();
}
