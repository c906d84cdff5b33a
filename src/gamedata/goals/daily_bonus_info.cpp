/*
 * Keeps the daily bonus's streak and claim flag in the save, and works out when to remind the
 * player. It stores what it is given: counting days and clearing the flag are left to callers.
 */
#include "gamedata/goals/daily_bonus_info.hpp"

#include "foundation/save/saved.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/notification_record.hpp"

namespace {

const engine::Registration<DailyBonusInfo> registration;

constexpr int firstLevelIndex = 13;

// These are handles on stored values, which is why they can be const and still be assigned to
// below.
const SavedInt streak{"DailyBonusStreak"};
const SavedBool hasClaimed{"DailyBonusHasClaimed"};

}  // namespace

DailyBonusInfo& DailyBonusInfo::Instance() {
    return engine::Assets::Load<DailyBonusInfo>("player/daily_bonus");
}

void DailyBonusInfo::Describe(engine::Schema& schema) {
    schema.Required("dailyBonus_Remote", dailyBonus_Remote);
}

int DailyBonusInfo::Streak() const {
    return streak;
}

void DailyBonusInfo::SetStreak(int days) {
    streak = days;
}

bool DailyBonusInfo::HasClaimed() const {
    return hasClaimed;
}

void DailyBonusInfo::SetHasClaimed(bool value) {
    hasClaimed = value;
}

bool DailyBonusInfo::IsAvailableLevel() const {
    return PlayerInfo::LevelIndex() >= firstLevelIndex;
}

NotifInfoClass DailyBonusInfo::CalculateDailyBonusTime() {
    // Brings any remote number into 0 to 23. The remainder of a negative int is negative or zero
    // in C++, hence the second step: -1 becomes 23, and 25 becomes 1.
    const int hour = (dailyBonus_Remote->NotifHour() % 24 + 24) % 24;
    return {.tag = "dailyBonus", .date = NotificationClockNow().Date().AddHours(hour).AddDays(HasClaimed() ? 1 : 0)};
}
