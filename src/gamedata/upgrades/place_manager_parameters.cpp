/*
 * Binds each kind of place row to its data fields and reports its upgrade state from the row's
 * ladder. Each derived Describe calls its parent's first, so the shared fields are declared once,
 * in PlaceManagerParameters. Both NextUpgradeInfo overrides pass their own ladder to NextStep,
 * whose State type then selects the matching GetUpgradeInfo.
 */
#include "gamedata/upgrades/place_manager_parameters.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/audio/audio_event.hpp"

namespace {
// PlaceManagerParameters and AssemblyPlaceManagerParameters are absent because they stay abstract:
// neither defines Suffixes.
const engine::Registration<BakePlaceManagerParameters, IntermediatePlaceManagerParameters, ServePlaceManagerParameters>
    registration;
}

void PlaceManagerParameters::Describe(engine::Schema& schema) {
    schema.Required("mainIngredient", mainIngredient);
    schema.Field("templateMode", templateMode);
    schema.Field("dishTemplate", dishTemplate);
    schema.Field("canBeUpgraded", canBeUpgraded);
    schema.Field("successfulClickEvent", successfulClickEvent);
    schema.Field("clickAudio", clickAudio);
}

void PlaceManagerParameters::Check(std::vector<std::string>& problems) {
    if (templateMode && !dishTemplate) problems.emplace_back("a row in template mode needs a dish template");
}

// StateAt is virtual, so the picture comes from the ladder of the actual row class. A row that
// cannot be upgraded yields an empty sprite, even when its base state has a picture.
engine::Sprite PlaceManagerParameters::CurrentUpgradeSprite() const {
    return canBeUpgraded ? StateAt(UpgradeState()).upgradeSprite : engine::Sprite();
}

void BakePlaceManagerParameters::Describe(engine::Schema& schema) {
    PlaceManagerParameters::Describe(schema);
    schema.Required("baseUpgrade", ladder.base);
    schema.Field("upgrades", ladder.upgrades);
    schema.Field("burnTime", burnTime, engine::Range::aboveZero);
    schema.Field("bakedEvent", bakedEvent);
    schema.Field("beginBakeAudio", beginBakeAudio);
    schema.Field("bakeAudio", bakeAudio);
    schema.Field("endBakeAudio", endBakeAudio);
    schema.Field("burnAudio", burnAudio);
}

Upgrades::UpgradeInfo BakePlaceManagerParameters::NextUpgradeInfo(
    const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
    return NextStep(ladder, upgradeRemote);
}

void AssemblyPlaceManagerParameters::Describe(engine::Schema& schema) {
    PlaceManagerParameters::Describe(schema);
    schema.Required("baseUpgrade", ladder.base);
    schema.Field("upgrades", ladder.upgrades);
    schema.Field("ingredientAddAudio", ingredientAddAudio);
}

Upgrades::UpgradeInfo AssemblyPlaceManagerParameters::NextUpgradeInfo(
    const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
    return NextStep(ladder, upgradeRemote);
}

void ServePlaceManagerParameters::Describe(engine::Schema& schema) {
    AssemblyPlaceManagerParameters::Describe(schema);
    schema.Field("trashingAllowed", trashingAllowed);
}
