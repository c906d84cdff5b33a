/*
 * Fills the water park's parts of the screen that confirms a loss and of the win menu. The win
 * menu is filled in two steps: Initialize shows what the current level gives, and OnActivate adds
 * the results of the splashing game if there is one. The counts are those that a win would give
 * now, so Initialize has to run before the win is booked.
 */
#include "events/water_park/water_park_popups.hpp"

#include "engine/text/text.hpp"
#include "events/water_park/water_park_data.hpp"
#include "events/water_park/water_splash_game_screen.hpp"

namespace {
const engine::Registration<LoseConfirmationScreen_WaterPark, WinMenuWaterParkRewardManager> registration;
}

void LoseConfirmationScreen_WaterPark::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    LoseConfirmationScreenBase::Describe(schema);
    schema.Required("defaultDropletCountText", defaultDropletCountText);
    schema.Required("reducedDropletCountText", reducedDropletCountText);
}

void LoseConfirmationScreen_WaterPark::OnCreate() {
    LoseConfirmationScreenBase::OnCreate();
    // Both numbers are settings of the event and not counts of the level, so setting them once is
    // enough.
    defaultDropletCountText->SetNumber(data->DefaultDropletCount());
    reducedDropletCountText->SetNumber(data->ReducedDropletCount());
}

bool LoseConfirmationScreen_WaterPark::CanShow() const {
    // The screen is for a loss that would cost droplets. By default that means 15 are still at
    // stake; a level already down to 9, or a replay with 0, does not show it.
    return data->GetDropletCountForCurrentLevel() == data->DefaultDropletCount();
}

void WinMenuWaterParkRewardManager::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("ballGroup", ballGroup);
    schema.Required("ballCountText", ballCountText);
    schema.Required("dropletGroup", dropletGroup);
    schema.Required("dropletCountText", dropletCountText);
    schema.Required("gemGroup", gemGroup);
    schema.Required("gemCountText", gemCountText);
    schema.Required("shotCustomerCountText", shotCustomerCountText);
    schema.Action("Initialize", &WinMenuWaterParkRewardManager::Initialize);
}

void WinMenuWaterParkRewardManager::Initialize() {
    const int balls = data->GetBallCountForCurrentLevel(), droplets = data->GetDropletCountForCurrentLevel();
    ballGroup->SetActive(balls > 0);
    ballCountText->SetNumber(balls);
    // Those of a splashing level have just been shot.
    dropletGroup->SetActive(droplets > 0 && !data->IsWaterSplashLevel(data->CurrentLevelIndex()));
    dropletCountText->SetNumber(droplets);
    // Hidden until OnActivate finds gems to show, so Initialize must come first or it would hide
    // them again.
    gemGroup->SetActive(false);
}

void WinMenuWaterParkRewardManager::OnActivate() {
    const auto* game = engine::FindFirst<WaterSplashGameScreen>(true);
    // Without a splashing game the gem group stays as Initialize left it.
    if (!game) return;
    shotCustomerCountText->SetNumber(game->ShotCustomerCount());
    gemCountText->SetNumber(game->GetGemRewardAmount());
    gemGroup->SetActive(game->GetGemRewardAmount() > 0);
}
