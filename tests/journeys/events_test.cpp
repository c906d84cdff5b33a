/*
 * Plays the timed events the way a player would, from their introductions through scores, rewards
 * and restarts to the next run, and compares balances, event data and what is on screen.
 * EventJourney supplies the shared steps: Launch goes from the map through the level window into a
 * level, and Win or CookAWhileAndLeave ends it and loads the next scene. The fixtures built on it
 * add access to an event's stored data, which the tests also write directly to skip long stretches
 * of play. Rewards are measured against balances read beforehand, so the moment of that reading
 * matters when steps are moved.
 */
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/player/automatic_player.hpp"
#include "engine/text/text.hpp"
#include "events/food_rush/food_rush_data.hpp"
#include "events/food_rush/food_rush_manager.hpp"
#include "events/juice_party/juice_party.hpp"
#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "events/pizza_delivery/pizza_delivery_manager.hpp"
#include "events/pizza_delivery/pizza_delivery_screens.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/score/score_manager.hpp"
#include "meta/profile/profile_picture.hpp"
#include "support/game_test.hpp"
#include "support/main_kitchens.hpp"

namespace {

using engine::Assets;
using engine::TimeSpan;

class EventJourney : public GameTest {
protected:
    static int Count(const std::string& currency) { return Assets::Load<Currency>(currency).Count(); }
    static int Gems() { return Count("economy/gem"); }
    static int Coins() { return Count("economy/coin"); }
    static bool HasFrame(const std::string& event) {
        return Assets::Load<ProfilePicture>("profile/" + event + "_frame").IsUnlocked();
    }

    // Waits up to six seconds for the button to take taps, not merely to be active. An expectation
    // that it does not appear therefore watches for the whole six seconds.
    bool Appears(std::string_view button) {
        return game.WaitUntil([&] { return game.CanTap(button); }, 6);
    }
    void Restart() {
        game.Restart();
        game.WaitForScene();
    }
    // Loading may begin a moment after the tap, so it gets up to three seconds to start before the
    // scene is waited for. Without that, the wait could begin while the old scene is still in
    // place.
    void TapAndLoad(std::string_view button) {
        game.Tap(button);
        game.WaitUntil(LoadingManager::IsLoading, 3);
        game.WaitForScene();
    }
    /// An impatient player's taps, which go on while the screen fades.
    void Claim(const std::string& screen) {
        ASSERT_TRUE(Appears(screen + "/Claim"));
        game.Wait(0.5f);
        game.Tap(screen + "/Claim");
        // TryTap is used because the button may already have stopped taking taps. If this tap or
        // the back key paid again, or claimed a reward waiting behind this one, the balances
        // compared by the callers would show it.
        game.TryTap(screen + "/Claim");
        game.Back();
        game.Wait(0.4f);
    }

    void OpenLevelWindow() {
        // Gives windows that open by themselves time to show up first. A chest reward is claimed
        // out of the way before the level window is looked for.
        game.Wait(3);
        if (game.IsActive("ChestReward/Content")) {
            game.Tap("ChestReward/Claim");
            game.Wait(8);
        }
        if (!game.IsActive("LevelWindow/Content")) game.Tap("PlayButton");  // it may just have opened by itself
        ASSERT_TRUE(Appears("LevelWindow/LaunchButton"));
    }
    void Launch() {
        OpenLevelWindow();
        TapAndLoad("LevelWindow/LaunchButton");
    }
    /// Gives the number of dishes served.
    int Win() {
        EXPECT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
        // Read before Continue is tapped, as that loads another scene and leaves the level whose
        // manager is asked here.
        const int dishes = LevelManager::Current().MyScoreManager().DishesServed();
        TapAndLoad("Win/Continue");
        return dishes;
    }
    // The stored index counts from 0 and the number from 1: WinUntilLevel(19) stops at index 18,
    // with level 19 still to be played. The kitchens are upgraded first even if no win is needed,
    // and the loop ends only if wins move the index forward.
    void WinUntilLevel(int number) {
        UpgradeMainKitchensFully();
        while (PlayerInfo::LevelIndex() + 1 < number) {
            Launch();
            Win();
        }
    }

    // Serves for a while before leaving, so that there is something to lose. The callers then
    // check that leaving brought no points, or that it counted as a loss.
    void CookAWhileAndLeave() {
        dev::AutomaticPlayer(game).PlayFor(25);
        game.Tap("PauseButton");
        game.Tap("Pause/Exit");
        TapAndLoad("ExitConfirmation/Leave");
    }

    /// How often analytics have heard of it, over all runs.
    int Reported(const std::string& name) {
        // The quotes around the name keep it from matching inside a longer one. The callers quit
        // the game before they count.
        const std::string lines = ReadDataFile("analytics.jsonl"), quoted = '"' + name + '"';
        int count = 0;
        for (auto at = lines.find(quoted); at != std::string::npos; at = lines.find(quoted, at + 1)) ++count;
        return count;
    }
};

using EventIntroductions = EventJourney;

TEST_F(EventIntroductions, ComeOnceALaunchAtTheNoticeLevelAndLeaveAButton) {
    dev::BootOnMap(game, {.level = 29}, {"pizza_delivery"});
    EXPECT_TRUE(game.ShowsText("Opens after level 32"));
    EXPECT_FALSE(game.IsActive("PizzaDeliveryNotice/Content"));
    game.Tap("PizzaDeliveryIntroduction/OK");
    ASSERT_TRUE(Appears("PizzaDeliveryNotice"));

    // Loading the map again within the same launch must not bring the introduction back by itself,
    // but the notice still opens it on a tap.
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
    EXPECT_FALSE(Appears("PizzaDeliveryIntroduction/OK"));
    EXPECT_FALSE(game.IsActive("PizzaDeliveryButton"));
    game.Tap("PizzaDeliveryNotice");
    EXPECT_TRUE(Appears("PizzaDeliveryIntroduction/OK"));

    Restart();
    EXPECT_TRUE(Appears("PizzaDeliveryIntroduction/OK"));
    game.Quit();
    // One report for each of the two launches. Opening the introduction from the notice must not
    // add a third.
    EXPECT_EQ(Reported("PizzaDelivery_Introduced"), 2);
}

class FoodRush : public EventJourney {
protected:
    static FoodRushData& Rush() { return Assets::Load<FoodRushData>("food_rush/data"); }
};

// The run begins after the win on level 19, so that level itself shows no counter. An abandoned
// level adds no points, and a won one adds its dishes.
TEST_F(FoodRush, RunsFromItsStartLevelThroughEveryRewardToTheNextWeek) {
    dev::BootOnMap(game, {.level = 17}, {"food_rush"});
    game.Tap("FoodRushIntroduction/OK");
    EXPECT_TRUE(Appears("FoodRushNotice"));
    WinUntilLevel(19);
    Launch();
    EXPECT_FALSE(game.IsActive("FoodRushCounter/Counter"));
    Win();
    game.Tap("FoodRushScreen/Go");
    EXPECT_FALSE(game.IsActive("FoodRushNotice"));

    Launch();
    CookAWhileAndLeave();
    EXPECT_EQ(Rush().Score(), 0);
    Launch();
    const int dishes = Win();
    // The first step lies at 30. Reaching it in a single level would bring up a reward and a new
    // target, and the text expected below would be wrong.
    ASSERT_LT(dishes, 30);
    EXPECT_EQ(Rush().Score(), dishes);
    EXPECT_TRUE(game.ShowsText(fmt::format("{}/30", dishes)));
    game.Wait(4);

    // Two steps at once: the back key claims the first, and the game is closed on the second.
    const int coins = Coins(), gems = Gems();
    // Brings the score to exactly 100 whatever the level gave: with 12 dishes, 88 are added.
    Rush().AddScore(100 - dishes);
    Restart();
    ASSERT_TRUE(Appears("FoodRushReward/Claim"));
    game.Back();
    game.Wait(0.5f);
    ASSERT_TRUE(Appears("FoodRushReward/Claim"));
    Restart();
    game.Tap("FoodRushReward/Claim");
    game.Wait(2);
    game.Tap("FoodRushScreen/Close");
    game.Wait(1);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Gems(), gems + 3);

    // From 100 to 650 points, which completes steps three to six in one go. The loop claims them
    // one after another, and the run is then over, so its button must be gone.
    Rush().AddScore(550);
    game.Tap("FoodRushButton");
    for (int step = 3; step <= 6; ++step) Claim("FoodRushReward");
    game.Wait(1);
    EXPECT_EQ(Coins(), coins + 200 + 400);
    EXPECT_EQ(Gems(), gems + 3 + 10 + 20);
    EXPECT_TRUE(Energy::Instance().IsUnlimited());
    EXPECT_TRUE(HasFrame("food_rush"));
    EXPECT_FALSE(game.IsActive("FoodRushButton"));

    // Six days on, the finished run must not have been replaced yet; the seventh day brings the
    // new one, with its score back at 0.
    game.ShiftClock(TimeSpan::FromDays(6));
    Restart();
    EXPECT_FALSE(Rush().IsStarted());
    game.ShiftClock(TimeSpan::FromDays(1));
    Restart();
    EXPECT_TRUE(Appears("FoodRushScreen/Go"));
    EXPECT_TRUE(game.ShowsText("0/30"));
    game.Quit();
    // Two starts, the first run and the one a week later, but one finish, as the second has only
    // just begun.
    EXPECT_EQ(Reported("FoodRush_Started"), 2);
    EXPECT_EQ(Reported("FoodRush_Finished"), 1);
}

TEST_F(FoodRush, ClosesWhenItsTimeRunsOutAndStartsAfreshOnTheNextVisit) {
    dev::BootOnMap(game, {.level = 22}, {"food_rush"});
    Rush().AddScore(20);
    // The clock moves while the game is running and the event's screen may be up, so both screen
    // and button have to go without a restart.
    game.ShiftClock(TimeSpan::FromDays(7));
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("FoodRushScreen/Go"));
    EXPECT_FALSE(game.IsActive("FoodRushButton"));

    Launch();
    Win();
    EXPECT_TRUE(Rush().IsRunning());
    // Neither the 20 points of the expired run nor the dishes of this win may count: the level was
    // launched before the new run had begun.
    EXPECT_EQ(Rush().Score(), 0);
}

TEST_F(FoodRush, KeepsToItsOwnScoreAndLadderWhateverThePreferencesSay) {
    // A damaged or edited preferences file must neither stall the counting nor show a score that was never earned.
    dev::BootOnMap(game, {.level = 22}, {"food_rush"});
    Rush().AddScore(20);
    // The welcome shows a ladder that has not counted the new dishes yet, so only playing on closes it.
    game.Tap("FoodRushScreen/Go");
    game.Wait(2);
    game.TryTap("LevelWindow/Close");
    // Far below zero, slightly below zero and far above the real score. From any of these the
    // label must settle on 20 within ten seconds.
    for (const float stored : {-3e38f, -5.0f, 1e9f}) {
        Rush().lastDisplayedScore = stored;
        ASSERT_TRUE(Appears("FoodRushButton")) << stored;
        game.Tap("FoodRushButton");
        // Looks the label up afresh on every call and gives an empty text while it is not there,
        // so the wait can begin before the screen is open.
        const auto shown = [] {
            const engine::Object* label = dev::FindActive("FoodRushScreen/Score/Label");
            return label ? label->Require<engine::Text>().GetText() : "";
        };
        EXPECT_TRUE(game.WaitUntil([&] { return shown() == "20"; }, 10)) << stored << ": " << shown();
        game.Wait(1);
        game.Tap("FoodRushScreen/Close");
        game.Wait(1);
    }

    const int coins = Coins();
    // The score goes from 20 to 30, which reaches the first step. The index of -3 must be taken as
    // 0, so that one claim pays 200 coins and leaves it at 1.
    Rush().currentStepIndex = -3;
    Rush().AddScore(10);
    game.Tap("FoodRushButton");
    Claim("FoodRushReward");
    EXPECT_EQ(Rush().currentStepIndex, 1) << "the first step, paid once";
    EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(FoodRush, ItsPointsOfALevelAreShownBeforeTheLevelIsGivenUp) {
    dev::BootOnMap(game, {.level = 22}, {"food_rush"});
    ASSERT_TRUE(Rush().IsRunning());
    // The round that uses up a counted energy comes first, before unlimited energy has been
    // started.
    const struct {
        bool isUnlimited;
        const char* prompt;
    } cases[] = {{false, "one energy and these"}, {true, "lose these event points"}};
    for (auto [isUnlimited, prompt] : cases) {
        SCOPED_TRACE(prompt);
        if (isUnlimited)
            Energy::Instance().StartUnlimitedEnergy(60);
        else
            Energy::Instance().Use();
        dev::PlayCustomLevel(game, "time=30 coins=999 gap=1-1 patience=40 | 0");
        dev::AutomaticPlayer(game).PlayFor(40);
        ASSERT_TRUE(Appears("Fail/GiveUp"));
        // Read while the fail screen is up, since the amount among the stakes must match it. With
        // no points pending there would be nothing to ask about, hence the check that follows.
        const int points = FoodRushManager::Instance()->PendingScore();
        ASSERT_GT(points, 0);

        game.Tap("Fail/GiveUp");
        ASSERT_TRUE(Appears("LoseConfirmation/GiveUp")) << "nothing asked before the points are thrown away";
        EXPECT_TRUE(game.ShowsText(prompt));
        EXPECT_EQ(Named<engine::Text>("Stakes/FoodRush/Amount").GetText(), std::to_string(points));
        EXPECT_EQ(game.IsActive("Stakes/Energy"), !isUnlimited);
        game.Tap("LoseConfirmation/GiveUp");
        TapAndLoad("Lose/Continue");
        // Holds after both rounds, because the points of a level given up never reach the event's
        // score.
        EXPECT_EQ(Rush().Score(), 0);
    }
}

TEST_F(FoodRush, ItsTimeAndThePizzaRacesAreInTheLanguageOnShowAtOnceAfterASwitchAndAtBoot) {
    dev::BootOnMap(game, {.level = 40}, {"food_rush", "pizza_delivery"});
    const auto timeOn = [](std::string_view button) {
        return Named<engine::Text>(std::string(button) + "/Content/Caption/Label").ShownText();
    };
    const auto expectDaysIn = [&](const char* language, std::string_view days) {
        ASSERT_EQ(engine::Localization::CurrentLanguage(), language);
        for (const char* button : {"FoodRushButton", "PizzaDeliveryButton"})
            EXPECT_THAT(timeOn(button), testing::HasSubstr(days)) << button << " in " << language;
    };
    game.Wait(1);
    expectDaysIn("English", "d ");

    // By themselves, the buttons write their times afresh once a minute; a new language must not wait for that.
    game.Tap("FoodRushScreen/Close");
    game.Tap("PizzaDeliveryStart/Close");
    game.Tap("SettingsButton");
    // A tap on the language button is expected to lead from English to Arabic, and another from
    // there to Persian, so the order of the pairs matters. A single Step follows the tap, which
    // leaves the labels no time to catch up later.
    for (auto [language, days] : {std::pair{"Arabic", " ي "}, {"Persian", " روز "}}) {
        game.Tap("LanguageButton");
        game.Step();
        expectDaysIn(language, days);
    }

    game.Restart();
    game.WaitForScene();
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("FoodRushButton"); }, 3));
    // The language chosen before the restart must already be in the buttons' times, without
    // another switch to refresh them.
    expectDaysIn("Persian", " روز ");
}

class PizzaRace : public EventJourney {
protected:
    static PizzaDelivery::Data& Race() { return Assets::Load<PizzaDelivery::Data>("pizza_delivery/data"); }
};

TEST_F(PizzaRace, ScoresEverySecondLevelAndPaysEachGoalOnce) {
    dev::BootOnMap(game, {.level = 29}, {"pizza_delivery"});
    game.Tap("PizzaDeliveryIntroduction/OK");
    WinUntilLevel(33);
    game.Tap("PizzaDeliveryStart/Go");
    OpenLevelWindow();
    // Level 33 is no delivery, so neither leaving it nor winning it may change the score or the
    // prize. The next level is one.
    EXPECT_FALSE(game.IsActive("PizzaDeliveryBadge"));
    Launch();
    CookAWhileAndLeave();
    Launch();
    Win();
    EXPECT_EQ(Race().Player().Score(), 0);

    // Level 34 is a delivery. Only the loss on it lowers the prize.
    OpenLevelWindow();
    EXPECT_TRUE(game.IsActive("PizzaDeliveryBadge"));
    Launch();
    CookAWhileAndLeave();
    Launch();
    Win();
    // The abandoned attempt on level 34 brought its prize down from 10 to 7. Once that is won, the
    // next delivery is worth 10 again.
    EXPECT_EQ(Race().Player().Score(), 7);
    EXPECT_EQ(Race().ScoreOfWin(), 10);
    game.Wait(4);

    // The game is closed on the first goal's reward, and again just after it has been claimed.
    const int coins = Coins(), gems = Gems();
    // Exactly enough for the first goal, which pays 400 coins. The restart before the claim must
    // keep the reward waiting, and the one after it must not offer it again.
    Race().Player().SetScore(20);
    Restart();
    ASSERT_TRUE(Appears("PizzaDeliveryReward/Claim"));
    Restart();
    game.Tap("PizzaDeliveryReward/Claim");
    Restart();
    EXPECT_FALSE(Appears("PizzaDeliveryReward/Claim"));
    EXPECT_EQ(Coins(), coins + 400);

    // The drive's last frame passes both remaining goals.
    Race().Player().SetScore(80);
    Restart();
    // Shown, and still counting up: its buttons take taps a moment later.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("PizzaDeliveryScreen/Close"); }, 6));
    // The count must still be on its way when its duration is cut below, or the two remaining
    // goals would not be passed together in one frame.
    ASSERT_LT(Race().Player().LastDisplayedScore(), 49);
    // The duration is reached through the schema by its name and written as a float, so a change
    // of that field's name or type has to be followed here.
    const engine::Schema screen(Named<PizzaDeliveryScreen>("PizzaDeliveryScreen"));
    *static_cast<float*>(screen.FindField("scoreUpdateDuration")->value) = 0.001f;
    game.Tap("PizzaDeliveryReward/Claim");
    game.Wait(0.5f);
    game.Tap("PizzaDeliveryReward/Claim");
    game.Wait(2);
    EXPECT_FALSE(game.IsActive("PizzaDeliveryScreen/Go"));
    game.Tap("PizzaDeliveryScreen/Close");
    game.Wait(1);
    // Unchanged since the first goal: the other two pay gems, 5 and 20, and the last also brings
    // the frame.
    EXPECT_EQ(Coins(), coins + 400);
    EXPECT_EQ(Gems(), gems + 5 + 20);
    EXPECT_TRUE(HasFrame("pizza_delivery"));
    EXPECT_FALSE(game.IsActive("PizzaDeliveryButton"));

    Restart();
    EXPECT_FALSE(Race().IsStarted());
    game.ShiftClock(TimeSpan::FromDays(2));
    Restart();
    EXPECT_TRUE(Appears("PizzaDeliveryStart/Go"));
    // A new race must not start with the rivals' points from the old one.
    for (auto* competitor : Race().GetCompetitors()) EXPECT_EQ(competitor->Score(), 0);
}

TEST_F(PizzaRace, ReopeningItsScreenInMidDrivePaysNothingTwice) {
    dev::BootOnMap(game, {.level = 34}, {"pizza_delivery"});
    game.Tap("PizzaDeliveryStart/Close");
    const int coins = Coins();
    game.ShiftClock(TimeSpan::FromMinutes(1));  // time enough for the two wins that these points stand for
    Race().Player().SetScore(20);
    game.Tap("PizzaDeliveryButton");
    // Leaves while the drive towards the first goal is still being shown. Opening the screen again
    // must give one reward in all, worth 400 coins.
    game.Back();
    game.Tap("PizzaDeliveryButton");
    Claim("PizzaDeliveryReward");
    EXPECT_FALSE(Appears("PizzaDeliveryReward/Claim"));
    EXPECT_EQ(Coins(), coins + 400);
}

TEST_F(PizzaRace, IsShownOnceMoreWhenItsTimeIsUp) {
    dev::BootOnMap(game, {.level = 34}, {"pizza_delivery"});
    game.ShiftClock(TimeSpan::FromDays(3));
    Restart();
    // The argument is an index from 0, so this is level 34, a delivery while a race is on. With
    // the time up it no longer is.
    EXPECT_FALSE(Race().IsPizzaDeliveryLevel(33));
    game.Wait(3);
    EXPECT_TRUE(game.ShowsText("Finished"));
    game.Tap("PizzaDeliveryScreen/Close");
    game.Wait(1);
    // The run is put away once its final screen has been closed, which is why this comes after the
    // tap.
    EXPECT_FALSE(Race().IsStarted());
}

TEST_F(PizzaRace, StartedInAnEarlierWorldLeavesThatWorldsButtonsAlone) {
    dev::BootOnMap(game, {.level = 124});
    CurrentWorld::Instance().SetCurrentWorldNumber(1);
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
    Race().Start();
    // The index counts from 0, so the fourth button has to keep 3 after the race has started.
    EXPECT_EQ(Named<LevelButton>("Level4").Index(), 3);
}

class JuicePartyJourney : public EventJourney {
protected:
    static JuiceParty::Data& Party() { return Assets::Load<JuiceParty::Data>("juice_party/data"); }

    void EnterAt(int levelIndex) {
        ASSERT_TRUE(Appears("JuicePartyEntry/Enter"));
        game.ShiftClock(TimeSpan::FromMinutes(levelIndex));  // as long as those levels take to play
        // Written before the tap, so that the event's map is loaded with this index already in
        // place.
        Party().SetCurrentLevelIndex(levelIndex);
        TapAndLoad("JuicePartyEntry/Enter");
    }
    // The idle player serves nobody and so loses. The question is left open on return, and the
    // caller chooses between retry, giving up and the back key.
    void Fail() {
        dev::AutomaticPlayer(game, dev::Skill::idle).PlayLevel();
        game.Tap("Fail/GiveUp");
        ASSERT_TRUE(Appears("EventLoseConfirmation/Retry"));
    }
    static int UpgradeOf(const std::string& item) {
        return Assets::Load<Upgradable>("kitchens/juice_bar/" + item).UpgradeState();
    }
};

TEST_F(JuicePartyJourney, GoesThroughAllItsLevelsAndRewardsAndReturnsThreeLevelsLater) {
    dev::BootOnMap(game, {.level = 48}, {"juice_party"});
    game.Tap("JuicePartyIntroduction/OK");
    WinUntilLevel(53);
    ASSERT_TRUE(Appears("JuicePartyEntry/Enter"));
    const int coins = Coins(), gems = Gems();

    EnterAt(0);
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        // Eleven levels are won at this point. Leaving the twelfth drops the index from 11 to 10,
        // the start of its group of five, and one extra win restores it to 11 before the normal
        // round goes on.
        if (level == 12) {
            Launch();
            CookAWhileAndLeave();
            ASSERT_EQ(Party().CurrentLevelIndex(), 10);
            Launch();
            Win();
        }
        Launch();
        Win();
        ASSERT_EQ(Party().CurrentLevelIndex(), level);
        if (level == 1) game.Tap("Help/OK");
        // A gift follows every fifth level. The one after level 30 is left out here because the
        // steps after the loop claim it from the main map.
        if (level % 5 == 0 && level < 30) game.Tap("GroupReward/Claim");
    }
    // The last gift is left standing, and must find the player on the main map.
    ASSERT_TRUE(Appears("GroupReward/Claim"));
    Restart();
    Claim("JuicePartyReward");
    EXPECT_EQ(Coins(), coins + 400 + 800 + 1500);
    EXPECT_EQ(Gems(), gems + 3 + 10 + 30);
    EXPECT_TRUE(HasFrame("juice_party"));
    EXPECT_TRUE(Energy::Instance().IsMax());
    // Thirty event wins must not move the player's own progress, which stays at level 53, nor
    // touch the main kitchens' upgrades.
    EXPECT_EQ(PlayerInfo::LevelIndex(), 52);
    EXPECT_TRUE(AreMainKitchensFullyUpgraded());

    game.Tap("JuicePartyButton");
    game.Tap("JuicePartyEntry/Finish");
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("JuicePartyButton"));
    // The check at the top of the loop runs at levels 53 and 55, where the event must still be
    // away. It is back at level 56, three levels after it was finished.
    for (const int level : {55, 56}) {
        EXPECT_FALSE(Party().IsStarted());
        WinUntilLevel(level);
        Restart();
    }
    EXPECT_TRUE(Appears("JuicePartyEntry/Enter"));
    EXPECT_EQ(Party().CurrentLevelIndex(), 0);
    EXPECT_EQ(Party().LastAppliedRewardGroupIndex(), -1);
}

TEST_F(JuicePartyJourney, ALossFallsBackToTheStartOfTheGroupUnlessGemsBuyARetry) {
    dev::BootOnMap(game, {.level = 54}, {"juice_party", "pizza_delivery", "food_rush"});
    game.Tap("FoodRushScreen/Close");
    game.Tap("PizzaDeliveryStart/Close");
    // Index 13 lies past levels 5 and 10, so two gifts are waiting and both are claimed before
    // play.
    EnterAt(13);
    Claim("GroupReward");
    game.Tap("GroupReward/Claim");
    // The second gift's unlimited energy would spare the player a question.
    game.ShiftClock(TimeSpan::FromHours(1));
    const int gems = Gems();
    EXPECT_TRUE(game.IsActive("Level15"));
    EXPECT_FALSE(game.IsActive("Level16"));
    EXPECT_FALSE(game.IsActive("Gift10"));
    EXPECT_TRUE(game.IsActive("Gift20"));
    OpenLevelWindow();
    EXPECT_FALSE(game.IsActive("LevelWindow/UpgradeButton"));

    Launch();
    // The event's kitchen has upgrades that go with the event level: the blenders stand at 1 on
    // index 13 and, after the fall to index 10, at 0.
    EXPECT_EQ(UpgradeOf("blenders"), 1);
    EXPECT_FALSE(game.IsActive("FoodRushCounter/Counter"));
    Fail();
    EXPECT_TRUE(game.ShowsText("back to level 11"));
    // The back key closes the question without deciding anything, so giving up has to ask again.
    // The retry then costs 10 gems and keeps index 13.
    game.Back();
    game.Tap("Fail/GiveUp");
    TapAndLoad("EventLoseConfirmation/Retry");
    EXPECT_EQ(Gems(), gems - 10);
    EXPECT_EQ(Party().CurrentLevelIndex(), 13);

    Fail();
    game.Tap("EventLoseConfirmation/GiveUp");
    game.Tap("LoseConfirmation/GiveUp");
    TapAndLoad("Lose/Continue");
    EXPECT_EQ(Party().CurrentLevelIndex(), 10);
    // The highest index stays at 13 while the current one falls to 10. Gifts already claimed must
    // not be offered a second time on the way back up.
    EXPECT_EQ(Party().HighestLevelIndex(), 13);
    EXPECT_FALSE(Appears("GroupReward/Claim"));

    Launch();
    EXPECT_EQ(UpgradeOf("blenders"), 0);
    Win();
    Launch();
    CookAWhileAndLeave();
    // The win had raised the index to 11, and leaving the next level counts as a loss, back to the
    // start of the group.
    EXPECT_EQ(Party().CurrentLevelIndex(), 10);
    EXPECT_EQ(Assets::Load<FoodRushData>("food_rush/data").Score(), 0);
}

TEST_F(JuicePartyJourney, KeepsToItsLevelsAndGiftsWhateverThePreferencesSay) {
    // A damaged or edited preferences file must neither open a level before the first nor pay a gift twice.
    dev::BootOnMap(game, {.level = 54}, {"juice_party"});
    ASSERT_TRUE(Appears("JuicePartyEntry/Enter"));
    // Written straight to the store and not through the event's own setters, as a changed file
    // would hold it. Both values must be read as level 1.
    BelkoAssets::PreferenceStore::Write("juiceParty_currentLevelIndex", -3);
    BelkoAssets::PreferenceStore::Write("juiceParty_highestLevelIndex", -3);
    TapAndLoad("JuicePartyEntry/Enter");
    OpenLevelWindow();
    EXPECT_TRUE(game.ShowsText("Level 1"));
    EXPECT_FALSE(game.ShowsText("-"));
    Launch();
    CookAWhileAndLeave();
    // The first group starts at index 0, so a loss there cannot go any lower.
    EXPECT_EQ(Party().CurrentLevelIndex(), 0);

    game.ShiftClock(TimeSpan::FromMinutes(5));  // time enough for the five levels that these stand for
    for (const char* level : {"juiceParty_currentLevelIndex", "juiceParty_highestLevelIndex"})
        BelkoAssets::PreferenceStore::Write(level, 5);
    BelkoAssets::PreferenceStore::Write("juiceParty_lastAppliedRewardGroupIndex", -4);
    const int coins = Coins(), gems = Gems();
    Restart();
    // Goes on for up to four claims, so that a gift offered repeatedly shows up in the balances
    // below without the loop running forever. Five levels are worth one gift: 400 coins and 3
    // gems, which makes group 0 the last one applied.
    for (int claims = 0; claims < 4 && Appears("JuicePartyReward/Claim"); ++claims) Claim("JuicePartyReward");
    EXPECT_EQ(Coins(), coins + 400);
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_EQ(Party().LastAppliedRewardGroupIndex(), 0);
}

TEST_F(JuicePartyJourney, AnEventLevelIsNoDeliveryEvenStraightAfterOne) {
    dev::BootOnMap(game, {.level = 54}, {"juice_party", "pizza_delivery"});
    game.Tap("PizzaDeliveryStart/Close");
    game.Tap("JuicePartyEntry/Close");
    Launch();
    EXPECT_TRUE(PizzaDelivery::Manager::IsLastLoadedLevelPizzaDeliveryLevel());
    CookAWhileAndLeave();
    game.Wait(3);
    // The level window may have opened by itself and would be in the way of the event's button.
    if (game.CanTap("LevelWindow/Close")) game.Tap("LevelWindow/Close");
    game.Tap("JuicePartyButton");
    EnterAt(0);
    Launch();
    // The delivery level launched before had turned this answer to true. Loading an event level
    // must set it back, or the event level would pass for a delivery.
    EXPECT_FALSE(PizzaDelivery::Manager::IsLastLoadedLevelPizzaDeliveryLevel());
}

}  // namespace
