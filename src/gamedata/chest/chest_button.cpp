/*
 * Draws the key card count on the chest's button and sets the hand that points at it. Both go by
 * the same player info. The button redraws on activation, in its first frame and when the key
 * cards change; the hand is set shortly after activation and again when the chest is unlocked.
 */
#include "gamedata/chest/chest_button.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {
const engine::Registration<ChestButton, ChestTutorialHandController> registration;
}

void ChestButton::Describe(engine::Schema& schema) {
    schema.Required("keyCardsCountText", keyCardsCountText);
    schema.Required("playerInfo", playerInfo);
    schema.Required("currentWorld", currentWorld);
    schema.Required("animator", animator);
    schema.Required("openChestAnimationEvent", openChestAnimationEvent);
    schema.Required("onChestRewardCollectedEvent", onChestRewardCollectedEvent);
}

void ChestButton::OnCreate() {
    playerInfo->OnKeyCardsChanged.Add(this, &ChestButton::Refresh);
    openChestAnimationEvent->Register(this, &ChestButton::AnimateOpeningChest);
    onChestRewardCollectedEvent->Register(this, &ChestButton::OnChestRewardCollected);
}

void ChestButton::OnActivate() {
    Refresh();
    // The chest shows in the last unlocked world alone. Nothing in this class switches the object
    // on again.
    if (currentWorld->CurrentWorldNumber() != currentWorld->LastUnlockedWorld()) Owner().SetActive(false);
}

// Changes the text and nothing else: with 3 of 5 keys and an offset of -1 it reads "2/5", while
// the animator still goes by the 3 real keys.
void ChestButton::SetDisplayedCountOffset(int offset) {
    displayedCountOffset = offset;
    SetKeyCardsCountText();
}

void ChestButton::SetKeyCardsCountText() {
    keyCardsCountText->SetText(
        fmt::format("{}/{}", playerInfo->Keys() + displayedCountOffset, playerInfo->RequiredKeys()));
}

void ChestButton::Refresh() {
    SetKeyCardsCountText();
    animator->SetEnabled(playerInfo->HasRequiredKeys());
}

void ChestButton::AnimateOpeningChest() {
    // The handler is registered in OnCreate, not on activation, so the event can come while the
    // button is not live.
    if (IsLive()) animator->Play("Chest_Opening");
}

void ChestButton::OnChestRewardCollected() {
    // Rebind comes before the animator is stopped, so that the chest does not stay in its opened
    // pose.
    animator->Rebind();
    animator->SetEnabled(false);
}

void ChestTutorialHandController::Describe(engine::Schema& schema) {
    schema.Required("tutorialHand", tutorialHand);
    schema.Required("playerInfo", playerInfo);
    schema.Required("onChestUnlocked", onChestUnlocked);
    schema.Required("onChestButtonClicked", onChestButtonClicked);
}

void ChestTutorialHandController::OnCreate() {
    onChestUnlocked->Register(this, &ChestTutorialHandController::SetState);
    onChestButtonClicked->Register(this, &ChestTutorialHandController::Disable);
}

void ChestTutorialHandController::OnActivate() {
    // Long enough for a tutorial that is due to have said so.
    CallAfter(0.5f, [this] { SetState(); });
}

void ChestTutorialHandController::SetState() {
    // The tutorial is looked at only at the moment of the call, so one that starts later has no
    // effect on the hand until the next call.
    tutorialHand->SetActive(playerInfo->HasRequiredKeys() && !MapTutorialState::Current().isRunning);
}
