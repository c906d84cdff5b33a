#include "meta/daily_bonus/daily_bonus_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "meta/daily_bonus/daily_bonus.hpp"
#include "monetization/ads/ad_event.hpp"
#include "platform/network.hpp"

namespace {
const engine::Registration<DailyBonusWindowButtonController, DailyBonusWindow> registration;
}

void DailyBonusWindowButtonController::Describe(engine::Schema& schema) {
    schema.Required("claimButtonText", claimButtonText);
    schema.Required("adButtonText", adButtonText);
    schema.Required("adButton", adButton);
    schema.Required("onDailyBonusClaimed", onDailyBonusClaimed);
    schema.Required("ad_Remote", ad_Remote);
    schema.Required("okString", okString);
    schema.Required("claimString", claimString);
}

void DailyBonusWindowButtonController::OnCreate() {
    onDailyBonusClaimed->Register(this, &DailyBonusWindowButtonController::SetButtonText);
}

void DailyBonusWindowButtonController::SetButtonText() {
    claimButtonText->SetTerm(DailyBonusInfo::Instance().HasClaimed() ? okString : claimString);
    adButtonText->SetParameter("Value", ad_Remote->DailyBonusMultiplier());
    SetAdButtonState();
}

void DailyBonusWindowButtonController::SetAdButtonState() {
    adButton->SetActive(AdEvent::Instance().IsAdReady() && !DailyBonusInfo::Instance().HasClaimed() &&
                        ad_Remote->DailyBonusMultiplier() >= 2 && platform::Net().IsReachable() &&
                        !MapTutorialState::Current().isRunning);
}

void DailyBonusWindow::Describe(engine::Schema& schema) {
    schema.Required("timeText", timeText);
    schema.Required("dailyBonusBase", dailyBonusBase);
    schema.Required("dailyBonusWindowButtonController", dailyBonusWindowButtonController);
    schema.Required("ad_Remote", ad_Remote);
    schema.Action("ShowAd", &DailyBonusWindow::ShowAd);
}

void DailyBonusWindow::OnActivate() {
    GameTimer::Register(this, &DailyBonusWindow::UpdateTimeText);
    GameTimer::NewDayEvent().Add(this, &DailyBonusWindow::NewDay);
}

void DailyBonusWindow::OnDeactivate() {
    GameTimer::UnRegister(this, &DailyBonusWindow::UpdateTimeText);
    GameTimer::NewDayEvent().Remove(this, &DailyBonusWindow::NewDay);
}

void DailyBonusWindow::ShowAd() {
    const auto onAdWatched = [this] { dailyBonusBase->ClaimReward(ad_Remote->DailyBonusMultiplier()); };
    AdEvent::Instance().ShowAd(this, onAdWatched, "DailyBonus", 1);
}

void DailyBonusWindow::UpdateTimeText() {
    timeText->SetParameter("Time", GameTimer::TimeToNextDayText());
}

void DailyBonusWindow::NewDay() {
    dailyBonusBase->SetUI();
    dailyBonusWindowButtonController->SetButtonText();
}
