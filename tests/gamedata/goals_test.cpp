/*
 * Drives achievements, daily tasks and the daily bonus through their public calls and checks
 * counts and dates at their edges. An achievement's count lives in the saved preferences, so a
 * test can plant a value there and watch the object act on it. The daily tasks hang on one shared
 * manager, which gets a level index and a remote rotation before tasks are dealt.
 */
#include "engine/data/content.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/notification_record.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AchievementCounts : public SceneTest {
protected:
    AchievementCounts() {
        // The achievement has index 1, which ends its save key AchivementCount1, and two stars, at
        // 10 and 1000.
        engine::Content::AddFile("assets/feats",
                                 "{list: {AchievementList: [first]}, first: {Achievement: [1, [10, 1000]]}}");
    }
    static AchievementList& List() { return Assets::Load<AchievementList>("feats/list"); }
    static Achievement& First() { return *List().Achievements().at(0); }
};

TEST_F(AchievementCounts, AreAnnouncedOnceWhenTheyReachTheirThreshold) {
    First().Add(9);
    EXPECT_THAT(List().GetRecentlyUnlockedAchievements(), IsEmpty());
    First().Add();
    // 9 + 1 meets the threshold exactly. At 11 it is no longer news, but it stays in the unlocked
    // list while its star is still to be taken.
    EXPECT_THAT(List().GetRecentlyUnlockedAchievements(), SizeIs(1));
    First().Add();
    EXPECT_THAT(List().GetRecentlyUnlockedAchievements(), IsEmpty());
    EXPECT_THAT(List().GetUnlockedAchievements(), SizeIs(1));
    EXPECT_EQ(FileBasedPrefs::GetInt("AchivementCount1"), 11);
}

TEST_F(AchievementCounts, CarryTheirSurplusFromStarToStarAndEndAtTheLast) {
    EXPECT_FALSE(First().TakeStar());
    First().Add(2500);
    // A star costs its threshold: 2500 - 10 leaves 2490 towards the next. TotalCount adds the
    // spent 10 back.
    EXPECT_TRUE(First().TakeStar());
    EXPECT_EQ(First().Description(), "Serve 1000 customers");
    EXPECT_EQ(First().TotalCount(), 2500);
    EXPECT_TRUE(First().TakeStar());

    First().Add();
    // 2490 - 1000 leaves 1490. With both stars taken, the extra Add changes nothing.
    EXPECT_EQ(First().Count(), 1490);
    EXPECT_FALSE(First().TakeStar());
    EXPECT_THAT(List().GetUnlockedAchievements(), IsEmpty());
}

TEST_F(AchievementCounts, StayAtTheTopOfTheirRangeWhereTheSaveHasPutThem) {
    constexpr int top = std::numeric_limits<int>::max();
    FileBasedPrefs::SetInt("AchivementCount1", top);
    // One more would overflow the int, so the count stays put. With a star taken the total would
    // be top + 10, and it is held at top too.
    First().Add();
    EXPECT_EQ(First().Count(), top);
    First().SetStars(1);
    EXPECT_EQ(First().TotalCount(), top);
}

class DailyTaskSlots : public SceneTest {
protected:
    DailyTaskSlots() {
        PlayerInfo::SetLevelIndex(24);
        SetRotation({"pass", "serve", "coin", "like", "dish"});
        tasks.SetNewDayTasks();
        tasks.SetIsFirstDailyTask(false);
    }
    /// Each has a target of 10.
    void SetRotation(std::vector<std::string> types) {
        DailyTasks_RemoteData data{.dailyTask_enabled = true};
        for (auto& type : types) data.tasks.push_back({type, 10, 100});
        tasks.Remote().SetData(data);
    }
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        for (auto& slot : tasks.DailyTasks()) slots.push_back(fmt::format("{} {}", slot->Type(), slot->Count()));
        return slots;
    }

    DailyTaskManager& tasks = DailyTaskManager::Instance();
};

TEST_F(DailyTaskSlots, AreDealtInTurnAndCountUpToTheirTarget) {
    // 25 is cut to the target of 10, a negative result leaves 0, and "like" has no slot, so its
    // result is dropped.
    tasks.SetResult("serve", 25);
    tasks.SetResult("coin", -3);
    tasks.SetResult("like", 1);
    EXPECT_THAT(Slots(), ElementsAre("pass 0", "serve 10", "coin 0"));
    EXPECT_EQ(tasks.FinishedTasks(), 1);

    tasks.SetNewDayTasks();
    // The rotation goes on after coin and wraps from dish to pass; the single new task then takes
    // serve. At level index 23 a result no longer counts, whereas at 24 it did.
    EXPECT_THAT(Slots(), ElementsAre("like 0", "dish 0", "pass 0"));
    tasks.SetNewTask(0);
    PlayerInfo::SetLevelIndex(23);
    tasks.SetResult("serve", 1);
    EXPECT_THAT(Slots(), ElementsAre("serve 0", "dish 0", "pass 0"));
}

TEST_F(DailyTaskSlots, OutliveARemoteUpdateThatDropsTheirType) {
    SetRotation({"coin", "boost"});
    tasks.SetResult("pass", 1);
    tasks.SetResult("coin", 4);
    tasks.LoadTasks();
    // Pass and serve have left the rotation, so boost and a fresh coin take their slots. The old
    // coin keeps its 4: two slots may share a type.
    EXPECT_THAT(Slots(), ElementsAre("boost 0", "coin 0", "coin 4"));

    SetRotation({});
    EXPECT_FALSE(tasks.IsAvailable());
    // With an empty rotation both calls must get by without a task to deal.
    tasks.LoadTasks();
    tasks.SetNewDayTasks();
    EXPECT_EQ(tasks.FinishedTasks(), 0);
}

using DailyBonusState = SceneTest;

TEST_F(DailyBonusState, RemindsTodayUntilItHasBeenClaimed) {
    Assets::Load<DailyBonus_Remote>("remote/daily_bonus").SetData({.notifHour = 44});
    DailyBonusInfo& bonus = DailyBonusInfo::Instance();
    // Hour 44 wraps to 44 - 24 = 20. Claiming moves the reminder to the same hour of the next day.
    EXPECT_EQ(bonus.CalculateDailyBonusTime().date, engine::DateTime(2026, 12, 26, 20));
    bonus.SetHasClaimed(true);
    EXPECT_EQ(bonus.CalculateDailyBonusTime().date, engine::DateTime(2026, 12, 27, 20));
}

}  // namespace
