/*
 * Holds the window that counts the key cards and the screen that pays the reward. A window
 * activated with all its keys closes itself and shows the screen instead. A valid claim unlocks
 * levels, adds the gems and starts their flight; hiding the screen then lets the waiting sequence
 * go on.
 */
#include "gamedata/chest/chest_screens.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/toasts/toast.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/chest/chest.hpp"
#include "gamedata/economy/currency_flights.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<ChestRewardScreen, ChestWindow> registration;

constexpr int flyingGems = 10;
constexpr float flightInterval = 0.03f;
constexpr engine::Vec2 popupOffset{0, 100};

}  // namespace

void ChestRewardScreen::Describe(engine::Schema& schema) {
    schema.Required("chest", chest);
    schema.Required("playerInfo", playerInfo);
    schema.Required("levelUnlocker", levelUnlocker);
    schema.Required("flyingCurrencyStartPosition", flyingCurrencyStartPosition);
    schema.Required("label", label);
    schema.Required("claimButton", claimButton);
    schema.Field("onClaimed", onClaimed);
}

void ChestRewardScreen::OnCreate() {
    Screen().onShow.Add(this, &ChestRewardScreen::OnShow);
    claimButton->onClick.Add(this, &ChestRewardScreen::ClaimButtonClickedEventHandler);
}

void ChestRewardScreen::OnShow() {
    // Without this reset the screen could be claimed only in its first showing.
    hasClaimed = false;
    label->SetNumber(chest->GetRewardCount());
}

engine::Routine ChestRewardScreen::Run() {
    co_await engine::While([this] { return Screen().IsShown(); });
    // Keeps the step from ending in the same frame in which the screen is found hidden.
    co_await engine::NextFrame();
}

void ChestRewardScreen::ClaimButtonClickedEventHandler() {
    // The exchange sets the flag and returns its old value, so a second click during the same
    // showing stops here.
    if (std::exchange(hasClaimed, true)) return;
    if (playerInfo->HasRequiredKeys()) {
        levelUnlocker->UnlockLevels();
        chest->AddReward();
        // The flight is for show. The gems are already added, so the player is paid even when
        // there are no flights, and the number that fly does not depend on the reward.
        if (const auto& flights = ICurrencyFlights::Current())
            flights->FlyMany(CurrencyType::Gem, flyingCurrencyStartPosition->WorldPosition(), flyingGems,
                             flightInterval);
        onClaimed.Invoke();
    }
    // Outside the key check, since Run waits for the screen to be hidden whether or not anything
    // was paid.
    Screen().Hide();
}

void ChestWindow::Describe(engine::Schema& schema) {
    schema.Required("animator", animator);
    schema.Required("chest", chest);
    schema.Required("playerInfo", playerInfo);
    schema.Required("ticketCountText", ticketCountText);
    schema.Required("chestTransform", chestTransform);
    schema.Required("popup", popup);
    schema.Required("windowController", windowController);
    schema.Required("findKeyCardEvent", findKeyCardEvent);
    schema.Required("chestRewardScreen", chestRewardScreen);
    // The action's name differs from its method: "FindKeyCard" runs OnClick.
    schema.Action("FindKeyCard", &ChestWindow::OnClick);
    schema.Action("ShowReward", &ChestWindow::ShowPopup);
}

void ChestWindow::OnActivate() {
    if (playerInfo->HasRequiredKeys()) {
        // Closes at once rather than through CloseWindow, so no closing animation plays alongside
        // the reward screen.
        windowController->OnWindowClosed();
        chestRewardScreen->Screen().Show();
    } else {
        ticketCountText->SetText(fmt::format("{}/{}", playerInfo->Keys(), playerInfo->RequiredKeys()));
    }
}

void ChestWindow::OnDeactivate() {
    // Puts the chest and its popup back, so that the next opening does not begin with what was
    // left from this one.
    animator->Play("Chest_Default");
    popup->ClosePopup();
}

void ChestWindow::OnClick() {
    if (playerInfo->HasRequiredKeys()) return;
    findKeyCardEvent->Raise();
    windowController->CloseWindow();
}

void ChestWindow::ShowPopup() {
    popup->ShowPopup(chestTransform->WorldPosition() + popupOffset, fmt::format("x{}", chest->GetRewardCount()));
}
