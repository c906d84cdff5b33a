/*
 * Picks the level to play next and takes the map to it. Game events or direct calls start a
 * search, the searches test levels with IsPlayable, and GoTo selects the level, scrolls to it and
 * raises onLevelFound on arrival. Progress is read afresh from PlayerInfo and LevelStateManager
 * each time, so no search result is kept here. PlayButton sits at the other end of the events: it
 * sets the shared current level index, then raises the event that a LevelFinder answers.
 */
#include "meta/map/level_finder.hpp"

#include "belko_assets/events/game_event.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"
#include "meta/map/level_unlocker_ui.hpp"
#include "meta/map/scroll_manager.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

namespace {

const engine::Registration<LevelFinder, PlayButton> registration;

constexpr int levelsPerKitchen = ExtraJobManager::levelsPerKitchen;

}  // namespace

void LevelFinder::Describe(engine::Schema& schema) {
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("scrollManager", scrollManager);
    schema.Required("onLevelFound", onLevelFound);
    schema.Required("findKeyCardEvent", findKeyCardEvent);
    schema.Required("findExtraJobEvent", findExtraJobEvent);
    schema.Required("findAnyLevelEvent", findAnyLevelEvent);
    schema.Field("onNoJobFound", onNoJobFound);
}

void LevelFinder::OnActivate() {
    findKeyCardEvent->Register(this, &LevelFinder::FindKeyCardLevel);
    findExtraJobEvent->Register(this, &LevelFinder::FindExtraJobLevel);
    findAnyLevelEvent->Register(this, &LevelFinder::FindAnyLevel);
}

void LevelFinder::OnDeactivate() {
    findKeyCardEvent->UnRegister(this, &LevelFinder::FindKeyCardLevel);
    findExtraJobEvent->UnRegister(this, &LevelFinder::FindExtraJobLevel);
    findAnyLevelEvent->UnRegister(this, &LevelFinder::FindAnyLevel);
}

// With all keys in hand the map just scrolls to the chest: no level is selected and onLevelFound
// is not raised. True means that a target was found, even if GoTo then holds back, so FindAnyLevel
// does not turn to the extra job in that case.
bool LevelFinder::TryFindKeyCardLevel() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (LevelUnlockerUI::HasChest() && player.HasRequiredKeys()) {
        if (!levelButtonsManager->IsInWorld(player.ChestLevelIndex())) return false;
        scrollManager->Scroll(player.ChestLevelIndex());
        return true;
    }
    // Each pass accepts levels that are one win further from their key card, so the nearest card
    // is taken first and a tie goes to the lowest index. A level with ticket index 2 and state 1
    // matches on the second pass. One whose state is past its ticket gives a negative difference
    // and never matches.
    for (int winsBeforeKeyCard = 0; winsBeforeKeyCard < Level::subLevelCount; ++winsBeforeKeyCard) {
        for (int i = player.PreviousChestLevelIndex(); i <= PlayerInfo::LevelIndex(); ++i) {
            if (!IsPlayable(i)) continue;
            const int wins = int(LevelStateManager::GetState(i));
            if (levelButtonsManager->LevelAt(i).TicketSubLevelIndex() - wins != winsBeforeKeyCard) continue;
            GoTo(i);
            return true;
        }
    }
    return false;
}

// The kitchen is that of the current level index, so whoever wants another kitchen must set that
// index first.
void LevelFinder::FindExtraJobLevel() {
    const int job = ExtraJobManager::Instance().GetExtraJobIndex(CurrentLevelHolder::LevelIndex() / levelsPerKitchen);
    if (IsPlayable(job))
        GoTo(job);
    else
        onNoJobFound.Invoke();
}

void LevelFinder::FindAnyLevel() {
    if (!TryFindKeyCardLevel()) FindExtraJobLevel();
}

// Once the newest level has been won at least once, the search for a key card takes over. If it is
// still new but belongs to another world, nothing happens.
void LevelFinder::FindPizzaDeliveryLevel() {
    const int newest = PlayerInfo::LevelIndex();
    if (LevelStateManager::GetState(newest) != LevelState::NewLevel)
        FindKeyCardLevel();
    else if (IsPlayable(newest))
        GoTo(newest);
}

void LevelFinder::FindFirstLevelOfKitchen(int kitchenIndex) {
    for (int i = kitchenIndex * levelsPerKitchen; i < (kitchenIndex + 1) * levelsPerKitchen; ++i)
        if (IsPlayable(i) && LevelStateManager::GetState(i) <= LevelState::TwoStars) return GoTo(i);
}

// Relies on the order of LevelState: anything below NewLevel counts as closed.
bool LevelFinder::IsPlayable(int levelIndex) const {
    const LevelState state = LevelStateManager::GetState(levelIndex);
    return levelButtonsManager->IsInWorld(levelIndex) && state >= LevelState::NewLevel &&
           state != LevelState::ThreeStars;
}

void LevelFinder::GoTo(int levelIndex) {
    // The open window's Play button would start another level than it shows, and a lesson holds the map where it
    // points; either may have come up by the end of the scroll, and the window would then cover it.
    const auto isHeldBack = [] { return LevelWindow::IsShown() || MapTutorialManager::IsTutorialRunning(); };
    if (isHeldBack()) return;
    const auto select = [this, levelIndex] {
        levelButtonsManager->SetLevel(levelIndex, int(LevelStateManager::GetState(levelIndex)));
    };
    // Selected before the scroll as well, because another scroll may replace this one and its
    // callback would then never run.
    select();
    scrollManager->Scroll(levelIndex, [this, select, isHeldBack] {
        if (isHeldBack()) return;
        select();  // a button tapped on the way has chosen its own level
        onLevelFound->Raise();
    });
}

void PlayButton::Describe(engine::Schema& schema) {
    schema.Required("findExtraJobEvent", findExtraJobEvent);
    schema.Required("findAnyLevelEvent", findAnyLevelEvent);
    schema.Action("OnClick", &PlayButton::OnClick);
}

// The index is set before the event is raised, since FindExtraJobLevel derives its kitchen from
// it. World numbers count from 1 and level indices from 0, hence the product minus one for the
// world's last level.
void PlayButton::OnClick() {
    // The search for a job then looks in this world's last kitchen that the player has reached.
    CurrentLevelHolder::SetLevelIndex(CurrentWorld::Instance().CurrentWorldNumber() * LevelList::count - 1);
    (ShowsNewestWorld() ? findAnyLevelEvent : findExtraJobEvent)->Raise();
}
