/*
 * Keeps the chest button at the level where the next chunk begins and plays the unlocking of new
 * levels. The chest is placed on the first frame and again whenever LevelUnlocker reports new
 * levels, after which a routine refreshes and animates their buttons one by one. The chest
 * button's active flag doubles as the record that a chest stands in this world.
 */
#include "meta/map/level_unlocker_ui.hpp"

#include "belko_assets/events/game_event.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"

namespace {

const engine::Registration<LevelUnlockerUI> registration;

constexpr float secondsBetweenLevels = 0.14f;

}  // namespace

// If a world had 40 levels, a chest index of 80 would be the first level of the third world and
// give false, while 75 would give true.
bool LevelUnlockerUI::HasChest() {
    return PlayerInfo::Instance().ChestLevelIndex() % LevelList::count != 0;
}

void LevelUnlockerUI::Describe(engine::Schema& schema) {
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("chestButton", chestButton);
    schema.Required("onCardLockFinished", onCardLockFinished);
    schema.Required("onNewLevelsUnlocked", onNewLevelsUnlocked);
    schema.Field("openChest", openChest);
    schema.Action("OpenChestIfReady", &LevelUnlockerUI::OpenChestIfReady);
}

void LevelUnlockerUI::OnActivate() {
    LevelUnlocker::Instance().OnNewLevelsUnlocked.Add(this, [this] { StartRoutine(UnlockLevels()); });
}

void LevelUnlockerUI::OnDeactivate() {
    LevelUnlocker::Instance().OnNewLevelsUnlocked.RemoveAll(this);
}

void LevelUnlockerUI::OpenChestIfReady() const {
    if (chestButton->IsActive() && PlayerInfo::Instance().HasRequiredKeys()) openChest.Invoke();
}

// The world must be checked before ButtonOf is asked, because for a level of another world that
// returns a button of this one.
void LevelUnlockerUI::PlaceChest() {
    const int chestLevelIndex = PlayerInfo::Instance().ChestLevelIndex();
    const bool isHere = HasChest() && levelButtonsManager->IsInWorld(chestLevelIndex);
    chestButton->SetActive(isHere);
    if (isHere)
        chestButton->SetWorldPosition(levelButtonsManager->ButtonOf(chestLevelIndex).Owner().WorldPosition());
    else
        onCardLockFinished->Raise();
}

engine::Routine LevelUnlockerUI::UnlockLevels() {
    // A new world's first levels are on another map.
    if (PlayerInfo::LevelIndex() % LevelList::count == 0) co_return;
    PlaceChest();
    onNewLevelsUnlocked->Raise();

    const PlayerInfo& player = PlayerInfo::Instance();
    // Runs over the chunk that has just opened, so progress must have moved on before this starts.
    // From 10 to a chest at 15 it pops up buttons 10 to 14, leaving out the chest's own level, in
    // about 0.7 seconds.
    for (int i = player.PreviousChestLevelIndex(); i < player.ChestLevelIndex(); ++i) {
        levelButtonsManager->UpdateLevelButtonState(i);
        levelButtonsManager->ButtonOf(i).AnimateUnlocking();
        co_await engine::Seconds(secondsBetweenLevels);
    }
}
