#include "meta/daily_bonus/daily_bonus_button.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/remote/map_records.hpp"
#include "gamedata/remote/notification_record.hpp"

namespace {

const engine::Registration<DailyBonusButton, DailyBonusButtonController> registration;

constexpr int daysInStreak = 7;
constexpr int shopTypeWithBonusWindow = 1;

}  // namespace

void DailyBonusButton::Describe(engine::Schema& schema) {
    schema.Required("dailyBonusSign", dailyBonusSign);
    schema.Required("onDailyBonusClaimed", onDailyBonusClaimed);
    schema.Required("mainInfo_Remote", mainInfo_Remote);
    schema.Required("shopType", shopType);
}

void DailyBonusButton::OnCreate() {
    if (mainInfo_Remote->ShopType() != shopType) return dailyBonusSign->SetActive(false);
    onDailyBonusClaimed->Register(this, &DailyBonusButton::ShowSign);
    GameTimer::NewDayEvent().Add(this, &DailyBonusButton::NewDay);
    ShowSign();
}

void DailyBonusButton::NewDay() {
    DailyBonusInfo& info = DailyBonusInfo::Instance();
    if (!info.HasClaimed() || info.Streak() >= daysInStreak) info.SetStreak(0);
    info.SetHasClaimed(false);
    ShowSign();
}

void DailyBonusButton::ShowSign() {
    const DailyBonusInfo& info = DailyBonusInfo::Instance();
    dailyBonusSign->SetActive(info.IsAvailableLevel() && !info.HasClaimed());
}

void DailyBonusButtonController::Describe(engine::Schema& schema) {
    schema.Required("dailyBonusButton", dailyBonusButton);
    schema.Required("mainInfo_Remote", mainInfo_Remote);
    schema.Required("notif_remote", notif_remote);
}

void DailyBonusButtonController::OnCreate() {
    DailyBonusInfo& info = DailyBonusInfo::Instance();
    if (info.IsAvailableLevel()) notif_remote->OptionalNotif_Add(&info, &DailyBonusInfo::CalculateDailyBonusTime);
    dailyBonusButton->SetActive(info.IsAvailableLevel() && mainInfo_Remote->ShopType() == shopTypeWithBonusWindow);
}
