/*
 * Drives the map's lessons through a helper that does what they ask and returns how many it
 * followed, then checks what they gave and that the map can be used again. The saved lesson index
 * moves forward as lessons end or are passed over, while lessons such as the extra job and the
 * event have a saved flag of their own. Tests boot just before or at a lesson's level, and some
 * win a level first to make the lesson due. Remote values go in before the boot, and changes to
 * saved values are handed to it.
 */
#include <gmock/gmock.h>

#include "belko_assets/events/game_event.hpp"
#include "dev/driver/map_driver.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/upgrades/upgradable.hpp"
#include "meta/map/map_scroll_rect.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"
#include "support/online_game_test.hpp"

namespace {

using engine::Assets;

class MapTutorials : public OnlineGameTest {
protected:
    static Booster& BoosterNamed(const std::string& name) { return Assets::Load<Booster>("boosters/" + name); }
    // Clears the flag that marks a lesson as finished, so that it can come up again: "Event"
    // becomes IsEventTutorialFinished.
    static void Forget(const std::string& tutorial) { SavedBool("Is" + tutorial + "TutorialFinished").Set(false); }

    // Checks that no lesson is running, that the map scrolls, and that Play can be reached, going
    // back once if a window is in the way. It ends with Play tapped, so a test may go straight on
    // to return from a level.
    void ExpectTheMapIsFree() {
        EXPECT_FALSE(MapTutorialManager::IsTutorialRunning());
        EXPECT_TRUE(Named<MapScrollRect>("Map").IsHorizontal());
        if (!game.CanTap("PlayButton")) game.Back();
        game.Tap("PlayButton");
    }

    /// Does as the map says, takes chests and closes everything else, until a kitchen has loaded.
    void GoOnToAKitchen() {
        // Reaching the kitchen may take several lessons and windows in a row. The limit of 12
        // turns makes a map that leads nowhere fail instead of hanging the test.
        for (int turn = 0; LoadingManager::CurrentScene() != GameScene::Kitchen; ++turn) {
            ASSERT_LT(turn, 12) << "level " << PlayerInfo::LevelIndex() + 1;
            // The buttons are tried only when no lesson was followed, and one tap is made per
            // turn. Their order matters: rewards are claimed and levels launched before anything
            // is closed, and Play comes last.
            if (dev::FollowMapTutorials(game) == 0)
                for (auto button : {"Claim", "LaunchButton", "ContinueButton", "Close", "PlayButton"})
                    if (game.TryTap(button)) break;
            game.WaitForScene();
        }
    }
};

// Skips the playing itself: it records a win, loads the map and lets the helper find the way to
// the next kitchen until level index 14 is reached.
TEST_F(MapTutorials, LeadANewPlayerThroughTheFirstFourteenLevels) {
    game.Boot();
    game.WaitForScene();
    while (PlayerInfo::LevelIndex() < 14) {
        Assets::Load<Achievement>("achievements/customers").Add(5);
        // The result has to be in place before the map loads, as the map reacts to it on arrival.
        LevelResultManager::Instance().SetResult(true, 70);
        LoadingManager::LoadScene(GameScene::World);
        game.WaitForScene();
        // A fatal failure only leaves the helper it happens in. Without this check the loop would
        // carry on after a map that got stuck.
        ASSERT_NO_FATAL_FAILURE(GoOnToAKitchen());
    }

    const std::string analytics = ReadDataFile("analytics.jsonl");
    for (auto entry : {"2_2", "3_3", "4_5", "5_9", "6_9", "7_12", "8_12", "9_13", "10_14", "11_14"})
        EXPECT_THAT(analytics, testing::HasSubstr(fmt::format("Tutorial:MainMenu:{}", entry)));
    EXPECT_EQ(Assets::Load<Upgradable>("kitchens/burger_grill/grill").UpgradeState(), 0);
    EXPECT_EQ(Assets::Load<Achievement>("achievements/customers").Stars(), 1);
    EXPECT_FALSE(BoosterNamed("no_burn").IsLocked());
    EXPECT_FALSE(BoosterNamed("pudding").IsLocked());
    EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed());
}

// The lesson is completed by entering the kitchen again, so the index stands at 1 even though no
// level has been won.
TEST_F(MapTutorials, OneWhoLosesTheFirstLevelIsLedBackIntoIt) {
    game.Boot();
    game.WaitForScene();
    LevelResultManager::Instance().SetResult(false, 0);
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
    EXPECT_EQ(dev::FollowMapTutorials(game), 1);
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::Kitchen);
    EXPECT_EQ(MapTutorialManager::CurrentTutorialIndex(), 1);
}

// An empty booster or window means that there is nothing of that kind to check. Level 41 has
// neither, so there only the number of lessons followed and the free map count.
struct LaterTutorial {
    int level;
    std::string unlockedBooster, openedWindow;
};
class LaterMapTutorials : public MapTutorials, public testing::WithParamInterface<LaterTutorial> {};

TEST_P(LaterMapTutorials, DoWhatTheyTeachAndLetGo) {
    const auto [level, booster, window] = GetParam();
    dev::BootAtMapTutorial(game, {.level = level});
    EXPECT_EQ(dev::FollowMapTutorials(game), 1);
    if (!booster.empty()) EXPECT_FALSE(BoosterNamed(booster).IsLocked());
    if (!window.empty()) EXPECT_TRUE(game.IsActive(window + "/Content"));
    ExpectTheMapIsFree();
}

// The level serves as the test's name, so no two rows may share one; names within a suite have to
// be unique.
INSTANTIATE_TEST_SUITE_P(Levels, LaterMapTutorials,
                         testing::Values(LaterTutorial{18, "double_profit", ""}, LaterTutorial{21, "", "CupcakeWindow"},
                                         LaterTutorial{25, "", "TaskWindow"}, LaterTutorial{27, "instant_cook", ""},
                                         LaterTutorial{35, "waiter", ""}, LaterTutorial{41, "", ""}),
                         [](auto& info) { return std::to_string(info.param.level); });

struct BoosterLesson {
    int level;
    std::string booster, bubble;
};
class BoosterLessons : public MapTutorials, public testing::WithParamInterface<BoosterLesson> {};

// A bubble can be popped on the way to the map's lesson about it, and a game can end between the pop and the lesson's
// next step; either way the lesson must not point at the empty spot, where nothing leads on.
TEST_P(BoosterLessons, EndWhenTheirBubbleIsPoppedFirst) {
    const auto [level, booster, bubble] = GetParam();
    // Starts one level early and wins it, so that the lesson becomes due on arrival. For level 9
    // the game boots at 8, and the win brings the index to 8.
    dev::BootAtMapTutorial(game, {.level = level - 1});
    game.Tap("PlayButton");
    dev::ReturnFromLevel(game, true);
    ASSERT_EQ(PlayerInfo::LevelIndex(), level - 1);
    // Noted before the pop, because the pop is what should make the index move on.
    const int lesson = MapTutorialManager::CurrentTutorialIndex();
    ASSERT_TRUE(game.CanTap(bubble + "/Bubble")) << "the bubble is out of reach before its lesson";
    game.Tap(bubble + "/Bubble");
    ASSERT_FALSE(BoosterNamed(booster).IsLocked());

    // Nothing is tapped during this wait: the lesson has to notice by itself that its bubble is
    // gone.
    EXPECT_TRUE(game.WaitUntil([&] { return MapTutorialManager::CurrentTutorialIndex() > lesson; }, 10));
    dev::FollowMapTutorials(game);  // the level window's lesson may follow
    ExpectTheMapIsFree();
}

INSTANTIATE_TEST_SUITE_P(Levels, BoosterLessons,
                         testing::Values(BoosterLesson{9, "no_burn", "NoBurnBubble"},
                                         BoosterLesson{18, "double_profit", "DoubleProfitBubble"}),
                         [](auto& info) { return info.param.booster; });

// The player has no coins, so the three boosters must come as a gift. The win after that brings
// the lessons that lead to the daily bonus.
TEST_F(MapTutorials, TheFullScreenShopGivesThreeBoostersAndThenTheDailyBonus) {
    sandbox.SetRemoteValue("mainInfo", R"({"shopType": 0})");
    dev::BootAtMapTutorial(game, {.level = 13, .coins = 0});
    const int stock = BoosterNamed("no_burn").Count();
    EXPECT_EQ(dev::FollowMapTutorials(game), 2);
    EXPECT_TRUE(game.IsActive("ShopWindow/Content"));
    EXPECT_EQ(BoosterNamed("no_burn").Count(), stock + 3);
    ExpectTheMapIsFree();

    // The level window is already open here, because the check of the free map ended with a tap on
    // Play.
    dev::ReturnFromLevel(game, true);
    EXPECT_EQ(dev::FollowMapTutorials(game), 3);
    EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed());
    EXPECT_FALSE(game.IsActive("DailyBonusShelf"));
    // A day later the shelf offers day 2, and claiming it makes the streak 2.
    game.ShiftClock(engine::TimeSpan::FromDays(1));
    game.Tap("DailyBonusShelf/Day2/ClaimButton");
    EXPECT_EQ(DailyBonusInfo::Instance().Streak(), 2);
}

TEST_F(MapTutorials, TheExtraJobAndTheFunfairAreEachShownOnce) {
    dev::BootAtMapTutorial(game, {.level = 45, .also = [] { Forget("ExtraJob"), Forget("Event"); }});
    // The value -1 means that no job has been noted yet. The first step notes the job's level
    // index, and later steps expect the current level to be that one.
    int job = -1;
    dev::FollowMapTutorials(game, [&] {
        if (job < 0)
            job = ExtraJobManager::Instance().GetExtraJobIndex(1);
        else
            EXPECT_EQ(CurrentLevelHolder::LevelIndex(), job);
    });
    game.WaitForScene();
    EXPECT_EQ(CurrentWorld::Instance().WorldType(), CurrentWorld::WorldTypeEnum::Event);
    game.Tap("HomeButton");
    game.WaitForScene();
    // Having been through both lessons, the player must find none on coming home.
    EXPECT_EQ(dev::FollowMapTutorials(game), 0);
}

TEST_F(MapTutorials, TheGateIsShownAfterTheFirstWorldsLastLevel) {
    dev::BootAtMapTutorial(game, {.level = 120});
    game.Tap("PlayButton");
    dev::ReturnFromLevel(game, true);
    // Its key card may be behind a later star.
    while (PlayerInfo::Instance().AllKeys() < 120) {
        // As long as the last card is missing, the gate's lesson must stay away, however many
        // stars level 120 has gained.
        EXPECT_FALSE(MapTutorialManager::IsTutorialRunning());
        dev::ReturnFromLevel(game, true);
    }
    EXPECT_EQ(dev::FollowMapTutorials(game), 1);
    EXPECT_EQ(CurrentWorld::Instance().CurrentWorldNumber(), 2);
}

TEST_F(MapTutorials, ThoseThatAreDisabledOrPastTheirEventAreNotShown) {
    sandbox.SetRemoteValue("mapTutorial", R"({"disabledTutorials": [4, 5]})");
    // The event ends at level 8 and the game is at 9, so its lesson is not due although its flag
    // was cleared. With lessons 4 and 5 disabled, the index moves past them to 6.
    sandbox.SetRemoteValue("event", R"({"startLevel": 2, "noticeLevel": 2, "endLevel": 8})");
    dev::BootAtMapTutorial(game, {.level = 9, .also = [] { Forget("Event"); }});
    EXPECT_EQ(dev::FollowMapTutorials(game), 0);
    EXPECT_EQ(MapTutorialManager::CurrentTutorialIndex(), 6);
    ExpectTheMapIsFree();
}

TEST_F(MapTutorials, OneThatStopsBeingDueGivesTheMapBack) {
    dev::BootAtMapTutorial(game, {.level = 45, .also = [] { Forget("Event"); }});
    // The flag may change only once the lesson has hold of the map; set earlier, it would merely
    // keep the lesson from starting.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("MapTutorials/Blocker"); }));
    SavedBool("IsEventTutorialFinished").Set(true);
    EXPECT_EQ(dev::FollowMapTutorials(game), 0);
    ExpectTheMapIsFree();
}

// A save with version 0 and index 20 must end up at version 3 and index 23. The values are read
// after a restart, so a move repeated on a later start would show as a higher index.
TEST_F(MapTutorials, AnIndexFromAnOlderListIsMovedOnOnce) {
    dev::BootAtMapTutorial(game, {.level = 51, .also = [] {
                                      SavedInt("UpdateVersion").Set(0);
                                      SavedInt("MapTutorialManagerCurrentTutorialIndex").Set(20);
                                  }});
    game.Restart();
    game.WaitForScene();
    EXPECT_EQ(MapTutorialManager::CurrentTutorialIndex(), 23);
    EXPECT_EQ(SavedInt("UpdateVersion").Get(), 3);
}

}  // namespace

// A job searched for just before a lesson comes up scrolls the map on under it; the level window that the search opens
// at its end must not cover what the lesson points at, nor the window that the lesson leads to.
TEST_F(MapTutorials, AJobSearchThatEndsUnderALessonOpensNoWindowOverIt) {
    // Winning level 24 leads to level 25, whose lesson opens the task window.
    dev::BootAtMapTutorial(game, {.level = 24});
    game.Tap("PlayButton");
    dev::ReturnFromLevel(game, true);
    // Waits until the lesson takes taps, so that the search ends while the lesson is up and not
    // before.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Overlay/Content/Background"); }, 10));
    Assets::Load<GameEvent>("map/find_extra_job").Raise();  // as the job window's Find did

    EXPECT_EQ(dev::FollowMapTutorials(game), 1);
    EXPECT_TRUE(game.IsActive("TaskWindow/Content"));
    EXPECT_FALSE(game.IsActive("LevelWindow/Content"));
}
