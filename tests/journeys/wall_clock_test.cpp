// Energy, cupcakes, chests and level states, by taps where there are any, across restarts and changes of the clock.

#include "belko_assets/events/game_event.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/achievement_list_provider.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "meta/sequence/sequence_manager.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using engine::TimeSpan;

class ComingBack : public GameTest {
protected:
    /// Closes the game, lets time pass, and starts it again.
    void ComeBackAfter(int minutes) {
        game.Quit();
        // The clock moves while the game is closed, so whatever has changed at the next start
        // comes from saved times and not from a running countdown.
        game.ShiftClock(TimeSpan::FromMinutes(minutes));
        game.Boot();
        game.WaitForScene();
        game.WaitUntil([] { return engine::FindFirst<SequenceManager>()->HasRun(); }, 3);
    }
    static std::string TextOf(std::string_view path) { return Named<engine::Text>(path).ShownText(); }
    static int Gems() { return Assets::Load<Currency>("economy/gem").Count(); }
};

TEST_F(ComingBack, EnergyHasRecoveredAPointForEveryQuarterOfAnHour) {
    dev::BootOnMap(game, {.level = 5});
    for (int level = 0; level < 3; ++level) Energy::Instance().Use();
    EXPECT_EQ(TextOf("EnergyCounter/Count"), "2");

    // Twenty minutes are one point and five minutes towards the next. Ten minutes remain, less the
    // seconds since the start, hence 09:5x.
    ComeBackAfter(20);
    EXPECT_EQ(TextOf("EnergyCounter/Count"), "3");
    EXPECT_THAT(TextOf("EnergyCounter/Label"), testing::StartsWith("09:5"));

    // That makes 45 minutes in all, enough for the three points used. The game is running this
    // time, and 1.1 seconds give it more than a full second to notice.
    game.ShiftClock(TimeSpan::FromMinutes(25));
    game.Wait(1.1f);
    EXPECT_EQ(TextOf("EnergyCounter/Count"), "5");
    EXPECT_EQ(TextOf("EnergyCounter/Label"), "Full");
}

TEST_F(ComingBack, UnlimitedEnergyCountsDownAndEndsFull) {
    dev::BootOnMap(game, {.level = 5});
    Energy::Instance().Use();
    Energy::Instance().StartUnlimitedEnergy(26 * 60);

    // The 26 hours are given in minutes. Half an hour later 25:30:00 are left, less the seconds
    // since the start, hence 25:29. The count stays blank meanwhile.
    ComeBackAfter(30);
    EXPECT_EQ(TextOf("EnergyCounter/Count"), "");
    EXPECT_THAT(TextOf("EnergyCounter/Label"), testing::StartsWith("25:29:"));

    game.ShiftClock(TimeSpan::FromHours(26));
    game.Wait(1.1f);
    EXPECT_EQ(TextOf("EnergyCounter/Count"), "5");
    EXPECT_EQ(TextOf("EnergyCounter/Label"), "Full");
}

TEST_F(ComingBack, AClockSetBackOnTheMapStartsNoCountdownAndTakesNoPointBack) {
    dev::BootOnMap(game, {.level = 30});
    game.ShiftClock(TimeSpan::FromMinutes(-30));
    game.Wait(1.1f);
    EXPECT_EQ(TextOf("EnergyCounter/Count") + " " + TextOf("EnergyCounter/Label"), "5 Full");
    EXPECT_EQ(TextOf("CupcakeButton/Time/Label"), "Collect");

    game.Tap("PlayButton");
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    EXPECT_EQ(Energy::Instance().Count(), 4) << "a level costs its energy";
    // The wait for the spent point began on the later clock, so by plain subtraction it would now
    // be 45 minutes. It is held to the 15 that one point takes.
    game.ShiftClock(TimeSpan::FromMinutes(-30));
    ComeBackAfter(0);
    EXPECT_EQ(TextOf("EnergyCounter/Count"), "4");
    EXPECT_THAT(TextOf("EnergyCounter/Label"), testing::MatchesRegex("14:5.|15:00")) << "no more than a point's wait";
}

TEST_F(ComingBack, AClockPutBackAndForthByDaysBringsNoNewDay) {
    dev::BootOnMap(game, {.level = 36});
    // Marks the current day with a claimed bonus, a count of two and the task index, so that a
    // wrongly started new day would show.
    DailyBonusInfo::Instance().SetHasClaimed(true);
    AdWatchCounts::DoubleCoin().Set(2);
    const int taskIndex = DailyTaskManager::Instance().CurrentTaskIndex();
    game.ShiftClock(TimeSpan::FromDays(-3));
    game.Wait(1.1f);
    ComeBackAfter(0);
    // The clock is back where it began. Seen from three days earlier this looks like a jump
    // forward, but the day has been counted before and must not start again.
    game.ShiftClock(TimeSpan::FromDays(3));
    AdWatchCounts::RenewIfDayIsOver();  // as a kitchen's popups ask, before the map has seen the clock
    EXPECT_EQ(AdWatchCounts::DoubleCoin().Get(), 2);
    game.Wait(1.1f);
    ComeBackAfter(0);
    EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed());
    EXPECT_EQ(AdWatchCounts::DoubleCoin().Get(), 2);
    EXPECT_EQ(DailyTaskManager::Instance().CurrentTaskIndex(), taskIndex);

    ComeBackAfter(24 * 60);
    EXPECT_FALSE(DailyBonusInfo::Instance().HasClaimed()) << "the next day comes as it would have";
}

TEST_F(ComingBack, ABatchOfCupcakesIsReadyEveryFourHoursUntilTheStandIsFull) {
    dev::BootOnMap(game, {.level = 21, .also = [] { Assets::Load<Currency>("boosters/cupcake").SetCount(6); }});
    // Tells whether a batch was ready, and collects it if so. An attempt that fails leaves the
    // wait running, so the minutes of successive calls add up.
    const auto collectAfter = [&](int minutes) {
        ComeBackAfter(minutes);
        game.Tap("CupcakeButton");
        game.Wait(1);
        return game.TryTap("CupcakeWindow/Collect");
    };
    EXPECT_TRUE(collectAfter(0));
    EXPECT_FALSE(collectAfter(239));
    EXPECT_EQ(TextOf("CupcakeButton/Count"), "11/15");

    // 239 and 1 make the four hours. The stand holds 6 + 5 = 11, and another batch of five would
    // lead to 16, so 4 are offered.
    EXPECT_TRUE(collectAfter(1));
    EXPECT_TRUE(game.ShowsText("Collect 4"));
    game.Tap("CollectSome");
    EXPECT_EQ(TextOf("CupcakeButton/Count"), "15/15");
    EXPECT_FALSE(collectAfter(1)) << "part of a batch starts the wait too";

    EXPECT_TRUE(collectAfter(240));
    EXPECT_TRUE(game.ShowsText("stand is full"));
}

TEST_F(ComingBack, AChestWaitsForItsKeyCardsPaysOnceAndStaysOpen) {
    dev::BootOnMap(game, {.level = 8, .gems = 0, .isAtChest = true});
    EXPECT_FALSE(game.IsActive("CupcakeButton/Plate"));
    int searches = 0;
    Assets::Load<GameEvent>("chest/find_key_card").Register(this, [&] { ++searches; });
    PlayerInfo::Instance().SetKeys(4);
    game.Tap("ChestButton");
    EXPECT_EQ(TextOf("ChestWindow/Content/Panel/Body/Keys/Label"), "4/5");
    game.Tap("Find");
    EXPECT_EQ(searches, 1);

    ComeBackAfter(60);
    game.Wait(1);
    EXPECT_TRUE(game.IsActive("ChestButton/Hand"));
    MapTutorialState::Current().isRunning = true;
    Assets::Load<GameEvent>("chest/unlocked").Raise();
    EXPECT_FALSE(game.IsActive("ChestButton/Hand"));

    game.Tap("ChestButton");
    game.Tap("Claim");
    // As a second finger would, even with the next chest's cards in hand.
    PlayerInfo::Instance().SetKeys(8);
    // Calls the button's handler directly instead of going through a tap. The gems started at 0,
    // so 10 after the restart is one payment.
    Named<engine::Button>("Claim").OnClick();

    ComeBackAfter(60);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(TextOf("ChestButton/Keys/Label"), "0/8");
    // States are indexed from zero: level 8 is index 7 and still new, while the one before it is
    // won.
    EXPECT_EQ(LevelStateManager::GetState(6), LevelState::ThreeStars);
    EXPECT_EQ(LevelStateManager::GetState(7), LevelState::NewLevel);
    EXPECT_EQ(LevelStateManager::GetState(15), LevelState::Disabled);
}

using AchievementLists = GameTest;

TEST_F(AchievementLists, ADownloadedOneReplacesTheBuiltInOne) {
    dev::Sandbox sandbox;
    sandbox.PublishLabel("achievements_download/list",
                         {{"assets/achievements_download.yaml", "list: {AchievementList: [achievements/customers]}"}});
    // Doubled braces are literal ones for fmt, so the value becomes a JSON object with one host in
    // its urls list.
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    game.options.settings = sandbox.GameSettings();
    game.SetUpPlayer({.level = 5});
    game.Boot();
    game.WaitForScene();
    // The download may arrive after the map, so the list is polled. A size of 1 shows that the
    // published list took the place of the built-in one and was not added to it.
    EXPECT_TRUE(game.WaitUntil(
        [] { return AchievementListProvider::Instance()->GetAchievementList().Achievements().size() == 1; }));
}

}  // namespace
