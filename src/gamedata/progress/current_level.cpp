/*
 * Records which level, sub-level, kitchen and world the player has chosen, in assets that
 * `Instance` loads by fixed paths. `SetCurrentLevel` writes one choice into both holders;
 * `CurrentSubLevel` then looks the sub-level up anew from the stored level and number. The level
 * index sits apart in an engine slot and the last played pair in preferences, and nothing here
 * copies one to the other.
 */
#include "gamedata/progress/current_level.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/level_state.hpp"

namespace {

const engine::Registration<CurrentLevelHolder, UpgradingKitchenHolder, CurrentLevelDefiner, CurrentWorld> registration;

const PrefInt lastPlayedLevel{"LastPlayedLvl"}, lastPlayedSubLevel{"LastPlayedSubLvl"};

struct ChosenLevel {
    int index = 0;
};

}  // namespace

CurrentLevelHolder& CurrentLevelHolder::Instance() {
    return engine::Assets::Load<CurrentLevelHolder>("player/current_level");
}

void CurrentLevelHolder::SetLevel(::Level& value) {
    level = value;
}

int CurrentLevelHolder::LevelIndex() {
    return engine::Slot<ChosenLevel>().index;
}

void CurrentLevelHolder::SetLevelIndex(int index) {
    engine::Slot<ChosenLevel>().index = index;
}

SubLevel* CurrentLevelHolder::CurrentSubLevel() const {
    return level ? level->GetSubLevel(selectedSubLevel) : nullptr;
}

UpgradingKitchenHolder& UpgradingKitchenHolder::Instance() {
    return engine::Assets::Load<UpgradingKitchenHolder>("player/upgrading_kitchen");
}

void UpgradingKitchenHolder::SetKitchenInfo(::KitchenInfo& value) {
    kitchenInfo = value;
}

CurrentLevelDefiner& CurrentLevelDefiner::Instance() {
    return engine::Assets::Load<CurrentLevelDefiner>("player/level_definer");
}

void CurrentLevelDefiner::Describe(engine::Schema& schema) {
    schema.Required("currentLevelHolder", currentLevelHolder);
    schema.Required("upgradingKitchenHolder", upgradingKitchenHolder);
}

// The stars won double as the sub-level to play: `OneStar`, 1, selects index 1, the second
// sub-level. Numbers past the last sub-level are clamped to it.
void CurrentLevelDefiner::SetCurrentLevel(Level& level, int levelIndex, int levelStateNumber, bool isEvent) {
    CurrentLevelHolder::SetLevelIndex(levelIndex);
    currentLevelHolder->SetLevel(level);
    // Event states count up without a limit and can reach 4, the number of `Extra`, so the number
    // alone does not mark an extra job.
    currentLevelHolder->SetIsExtraLevel(!isEvent && levelStateNumber == int(LevelState::Extra));
    currentLevelHolder->SetSubLevelIndex(std::clamp(levelStateNumber, 0, Level::subLevelCount - 1));
    // This comes last because `CurrentSubLevel` reads both the level and the sub-level index set
    // above.
    upgradingKitchenHolder->SetKitchenInfo(currentLevelHolder->CurrentSubLevel()->MyKitchenInfo());
}

CurrentWorld& CurrentWorld::Instance() {
    return engine::Assets::Load<CurrentWorld>("player/current_world");
}

void CurrentWorld::Describe(engine::Schema& schema) {
    schema.Action("SetWorldType", &CurrentWorld::SetWorldType);
}

int LastPlayedLevel::LevelIndex() {
    return lastPlayedLevel;
}

void LastPlayedLevel::SetLevelIndex(int index) {
    lastPlayedLevel = index;
}

int LastPlayedLevel::SubLevelIndex() {
    return lastPlayedSubLevel;
}

void LastPlayedLevel::SetSubLevelIndex(int index) {
    lastPlayedSubLevel = index;
}
