/*
 * Draws the energy stock and its timer, and plays an animation when points come back or a level
 * has been lost. Signals from both countdowns and the game timer all lead to the same refresh,
 * which reads everything anew from the energy asset. The one thing remembered between refreshes is
 * the count last shown, which tells a gain from a loss.
 */
#include "gamedata/economy/energy_bar.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"

namespace {
const engine::Registration<EnergyBar> registration;
}

void EnergyBar::Describe(engine::Schema& schema) {
    schema.Required("energy", energy);
    schema.Required("animator", animator);
    schema.Required("image", image);
    schema.Required("countText", countText);
    schema.Required("timerText", timerText);
    schema.Required("fullTimerString", fullTimerString);
    schema.Required("sprite", sprite);
    schema.Required("unlimitedSprite", unlimitedSprite);
}

void EnergyBar::OnCreate() {
    for (CoolDown* coolDown : {&energy->RecoveringTime(), &energy->UnlimitedTime()})
        for (auto* signal : {&coolDown->OnStarted, &coolDown->OnEnded, &coolDown->OnTimeChanged})
            signal->Add(this, &EnergyBar::Refresh);
}

void EnergyBar::OnFirstFrame() {
    // Comes first, so that the count is on show before the losing animation plays over it.
    Refresh();
    GameTimer::Register(this, &EnergyBar::Refresh);
    energy->OfferNotification();
    if (HasJustLostEnergy()) Animate("Energy_Lose");
}

void EnergyBar::Refresh() {
    const int count = energy->Count();
    // `shownCount` is empty until the first refresh, so opening the bar plays nothing. Going from
    // 3 to 4, or straight from 3 to 5, plays once; a drop is just remembered.
    if (shownCount && count > *shownCount) Animate("Energy_Recover");
    shownCount = count;

    // Unlimited play is tested before a full stock, since both can hold at once and its timer has
    // to win.
    const bool isUnlimited = energy->IsUnlimited();
    image->SetSprite(isUnlimited ? unlimitedSprite : sprite);
    countText->SetText(isUnlimited ? "" : energy->GetCountText());
    if (isUnlimited)
        timerText->SetText(energy->UnlimitedTime().GetText());
    else if (energy->IsMax())
        timerText->SetTerm(fullTimerString);
    else
        timerText->SetText(CountdownText(engine::TimeSpan::FromSeconds(double(energy->SecondsToNextPoint()))));
}

void EnergyBar::Animate(std::string_view state) {
    animator->Owner().SetActive(true);
    animator->Play(state);
}

bool EnergyBar::HasJustLostEnergy() const {
    // A loss costs nothing to show if play was unlimited or the stock is full again by now.
    return IsKitchen(LoadingManager::PreviousScene()) &&
           LevelResultManager::LastResult() == LevelResultManager::ResultState::Lose && !energy->IsUnlimited() &&
           !energy->IsMax();
}
