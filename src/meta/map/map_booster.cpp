/*
 * Shows a locked booster on the map and unlocks it when tapped by a player who has got far enough.
 * OnCreate decides whether the bubble appears and fills in its picture and text. Before the level
 * is reached, taps swap picture and text; from then on, a tap unlocks the booster and starts its
 * flight.
 */
#include "meta/map/map_booster.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"

namespace {
const engine::Registration<MapBooster> registration;
}

void MapBooster::Describe(engine::Schema& schema) {
    schema.Required("booster", booster);
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("boosterImage", boosterImage);
    schema.Required("unlockText", unlockText);
    schema.Required("bubble", bubble);
    schema.Required("readyEffect", readyEffect);
    schema.Required("flyingObject", flyingObject);
    schema.Required("goNextTutorialEvent", goNextTutorialEvent);
    schema.Field("onUnlocked", onUnlocked);
    schema.Field("isShowingText", isShowingText);
    schema.Action("OnDialogClick", &MapBooster::OnDialogClick);
}

void MapBooster::OnCreate() {
    const int levelIndex = booster->UnlockLevelIndex();
    // The rest of the set-up runs even when the bubble stays hidden, which works because ButtonOf
    // finds a button for a level of another world too.
    Owner().SetActive(booster->IsLocked() && levelButtonsManager->IsInWorld(levelIndex));
    Owner().SetWorldPosition(levelButtonsManager->ButtonOf(levelIndex).Owner().WorldPosition());
    boosterImage->SetSprite(booster->Icon());
    flyingObject->Owner().Require<engine::Image>().SetSprite(booster->Icon());
    // Indices count from 0 and the text from 1: index 14 reads as level 15, sub-level 1.
    unlockText->SetParameter("LevelIndex", levelIndex + 1);
    unlockText->SetParameter("SubLevelIndex", 1);
    readyEffect->SetActive(IsReached());
    ShowDialogState();
}

// Inclusive: the booster is ready as soon as its level is the player's newest, without a win
// there.
bool MapBooster::IsReached() const {
    return PlayerInfo::LevelIndex() >= booster->UnlockLevelIndex();
}

void MapBooster::ShowDialogState() {
    boosterImage->Owner().SetActive(!isShowingText);
    unlockText->Owner().SetActive(isShowingText);
}

void MapBooster::OnDialogClick() {
    if (!IsReached()) {
        isShowingText = !isShowingText;
        ShowDialogState();
        return;
    }
    booster->SetIsLocked(false);
    bubble->SetActive(false);
    flyingObject->Owner().SetActive(true);
    // The whole object is switched off by this callback rather than at once; until then only the
    // bubble is hidden.
    flyingObject->SetParameters([this] { Owner().SetActive(false); });
    onUnlocked.Invoke();
    goNextTutorialEvent->Raise();
}
