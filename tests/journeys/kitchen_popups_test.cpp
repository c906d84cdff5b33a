/*
 * Plays the kitchen by tapping its buttons, and checks how the win, fail and pause popups and the
 * lessons hold, end or resume the level. One fixture carries the shared steps, and the suites are
 * aliases of it, so a test starts with a fresh game and a loss count of zero. BootAt comes first,
 * because it brings up the scene and subscribes the loss counter; a rules string or the map's own
 * buttons then start a level. Helpers wait for what appears on screen, and the tests then compare
 * the level state, the currencies and the saved counts with what the player should be left with.
 */
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/player/automatic_player.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/level/consecutive_loss_count.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "kitchen/popups/win_menu.hpp"
#include "kitchen/score/score_manager.hpp"
#include "kitchen/stations/bake_place.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"
#include "support/main_kitchens.hpp"

namespace {

using State = LevelManager::LevelState;

class KitchenJourney : public GameTest {
protected:
    /// `PlayCustomLevel` plays this one.
    static constexpr int customLevelIndex = 14;

    // Level 1 takes the plain boot, which leads a new player straight into the kitchen and its
    // lesson, while higher levels are prepared by the map driver. Losses are counted from the
    // moment the scene is there.
    void BootAt(int level) {
        if (level > 1)
            dev::BootOnMap(game, {.level = level});
        else
            game.Boot();
        game.WaitForScene();
        LevelManager::Lose().Add(this, [this] { ++losses; });
    }

    void Play(std::string_view rules) { dev::PlayCustomLevel(game, rules); }
    // Waits for the target to take a tap, which can be later than its appearing, since some popups
    // hold taps at first. A failed ASSERT returns from this helper and not from the test that
    // called it.
    void Await(std::string_view pattern) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap(pattern); }, 60)) << pattern;
    }
    void Back() {
        game.Back();
        game.Wait(0.6f);
    }

    // Waits for the hint and not for the words, so a lesson with other words is reported and still
    // tapped away, and the rest of the test can go on.
    void ReadLesson(std::string_view words) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("TutorialOverlay/ContinueHint"); }, 60)) << words;
        EXPECT_TRUE(game.ShowsText(words)) << words;
        game.Tap("TutorialOverlay/Background");
    }

    /// From now, in real time, as a player who taps as soon as it shows.
    bool TakesTapsWithin(std::string_view pattern, float seconds) {
        // A timeout is a plain false and no failure, so tests can also use this to show that a
        // popup is still holding taps.
        return game.WaitUntil([&] { return game.CanTap(pattern); }, seconds);
    }

    // Compares for equality, so a state that has already passed is not accepted: once the patty is
    // burned, waiting for baked fails.
    void AwaitGrill(BakePlace::State state) {
        ASSERT_TRUE(game.WaitUntil([&] { return Named<BakePlace>("Grill/Place1").MyState() == state; }));
    }

    // The patty goes on first and is taken off as soon as it is baked, before it can burn. The tap
    // on the board has to wait for a customer who can be handed the dish.
    void ServeBurger() {
        game.Tap("PattyTub");
        game.Tap("BunTub");
        AwaitGrill(BakePlace::State::baked);
        game.Tap("Grill/Place1");
        ASSERT_TRUE(game.WaitUntil([] {
            return std::ranges::any_of(LevelManager::Current().Customers(), [](auto& one) { return one->IsWaiting(); });
        }));
        game.Tap("Board/Place1");
    }

    // Throws food away, which takes two taps on the same place. The wait sets the pair apart from
    // earlier taps, and the second tap must land as well.
    void DoubleTap(std::string_view pattern) {
        game.Wait(1);
        game.Tap(pattern);
        EXPECT_TRUE(game.TryTap(pattern));
    }

    static State LevelIs() { return LevelManager::Current().MyLevelState(); }
    static Booster& BoosterNamed(const std::string& name) { return engine::Assets::Load<Booster>("boosters/" + name); }
    static Currency& Gems() { return engine::Assets::Load<Currency>("economy/gem"); }
    static Currency& Coins() { return engine::Assets::Load<Currency>("economy/coin"); }

    // Goes up when the level is really given up or left; a fail popup that is merely open leaves
    // it unchanged.
    int losses = 0;
};

using FirstLevel = KitchenJourney;

TEST_F(FirstLevel, IsTaughtWonAndBooked) {
    BootAt(1);
    EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("Level 1"); }));
    EXPECT_EQ(LevelIs(), State::NotPlaying);
    ReadLesson("Welcome");
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("BunTub")) << "only what the lesson points at";
    ServeBurger();
    ReadLesson("Fill this bar");
    // Starts at 1 because one burger was served before the second lesson: with a limit of 3
    // customers, two more are served here.
    for (int served = 1; served < LevelManager::Current().CurrentSubLevel().CustomerLimit(); ++served) ServeBurger();

    Await("Win/Continue");
    const int coins = LevelManager::Current().MyScoreManager().TotalCoinsEarned();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(LevelResultManager::PendingCoins(), coins);
    EXPECT_TRUE(game.IsActive("Win/Star1/Won"));
    EXPECT_FALSE(game.IsActive("Win/Star2/Won"));
    EXPECT_TRUE(game.IsActive("Win/KeyCard"));
    // Read while the reward is still pending, so the count after the restart must be exactly this
    // plus the coins earned, with nothing lost or paid twice.
    const int coinsBefore = engine::Assets::Load<Currency>("economy/coin").Count();

    game.Tap("Win/Continue");
    game.WaitForScene();
    game.Wait(8);
    // Restarting makes the checks below depend on what was saved, and not on what the running game
    // still held in memory.
    game.Restart();
    game.WaitForScene();
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
    // Level indices start at 0, so this is the level shown as "Level 1".
    EXPECT_EQ(LevelStateManager::GetState(0), LevelState::OneStar);
    EXPECT_EQ(PlayerInfo::Instance().Keys(), 1);
    EXPECT_EQ(engine::Assets::Load<Currency>("economy/coin").Count(), coinsBefore + coins);
    EXPECT_EQ(losses, 0);
}

// The patty lies on the grill for a minute in the middle of the lesson. Had it burned meanwhile,
// the remaining taps would not make a burger and the second lesson would never come.
TEST_F(FirstLevel, CannotBeSpoiledByDawdlingDuringTheLesson) {
    BootAt(1);
    ReadLesson("Welcome");
    game.Tap("PattyTub");
    game.Wait(60);
    game.Tap("BunTub");
    game.Tap("Grill/Place1");
    game.Tap("Board/Place1");
    ReadLesson("Fill this bar");
}

TEST_F(FirstLevel, ItsLessonRingsTheScoreBarWithoutCoveringTheCountThatItTalksAbout) {
    BootAt(1);
    ReadLesson("Welcome");
    ServeBurger();
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("TutorialOverlay/ContinueHint"); }, 60));
    game.Wait(1);

    const engine::Object& bar = Named("ScoreBar");
    const engine::Object& label = Named("ScoreBar/Label");
    // The text's area is turned into world coordinates, the same ones that the ring's WorldArea
    // uses, so that the two can be tested for overlap.
    const engine::Rect count = label.World().Bounds(label.Require<engine::Text>().TextArea());
    ASSERT_THAT(label.Require<engine::Text>().ShownText(), testing::EndsWith("/20"));
    int rings = 0;
    for (const auto& hole : Named("TutorialOverlay").Search("Content")->Children()) {
        const engine::Object* ring = hole->Find("Circle/Ring");
        // Holes without a visible ring are passed over, so the loop may check nothing at all; the
        // count of rings after it rules that out.
        if (!ring || !ring->IsActive()) continue;
        ++rings;
        const engine::Rect around = ring->WorldArea();
        EXPECT_TRUE(bar.WorldArea().Contains(around.Center())) << "it points at the bar";
        EXPECT_FALSE(around.Overlaps(count)) << "it covers " << label.Require<engine::Text>().ShownText();
    }
    EXPECT_EQ(rings, 1);
}

using KitchenLessons = KitchenJourney;

TEST_F(KitchenLessons, TheFirstBurnStopsTheClockUntilItIsThrownAway) {
    BootAt(2);
    // The same burn twice: the first brings the lesson and a clock at 0, the second no lesson and
    // a clock still at 1.
    for (const bool isFirst : {true, false}) {
        Play("time=90 coins=50 | 0");
        game.Tap("PattyTub");
        AwaitGrill(BakePlace::State::burned);
        if (isFirst) ReadLesson("Food burns");
        // Checked after the lesson was tapped away: the clock stays stopped until the burnt food
        // is gone, not just until the words are read.
        EXPECT_EQ(engine::Time::Scale(), isFirst ? 0 : 1);
        DoubleTap("Grill/Place1");
        AwaitGrill(BakePlace::State::empty);
        EXPECT_EQ(engine::Time::Scale(), 1);
        Await("PauseButton");
    }
}

TEST_F(KitchenLessons, TheBurnLessonGivesWayToALevelThatStopsInTheSameFrame) {
    BootAt(2);
    // Marks the lesson on broken limits as already read, so that it does not come between the burn
    // and the fail popup.
    SavedBool("tutorial_isFinished_broken-limit") = true;
    Play("time=90 coins=50 patience=60 noUpsetCustomer | 0");
    // Raises a customer's leaving from inside the burn event. That breaks noUpsetCustomer in the
    // very frame in which the burn lesson would start, so both want the screen at once.
    BakePlace::GlobalBurnedEvent().Add(this, [] { Customer::CustomerLeaving().Raise(false, false); });
    game.Tap("PattyTub");
    AwaitGrill(BakePlace::State::burned);
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("Fail/GiveUp"));
    EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(KitchenLessons, NoNudgeComesAfterTheLevelHasEnded) {
    BootAt(2);
    Play("time=90 coins=50 | 0");
    game.Tap("PattyTub");
    AwaitGrill(BakePlace::State::baked);
    // The level ends with a baked patty still on the grill. The wait below is meant to time out,
    // so a passing run takes the full 8 seconds.
    LevelManager::Current().LevelLost(false);
    EXPECT_FALSE(game.WaitUntil([] { return Named<TutorialProvider>("TutorialOverlay").IsOccupied(); }, 8));
}

TEST_F(KitchenLessons, OnlyTheFirstBrokenRuleIsExplainedBeforeTheFailPopup) {
    BootAt(4);
    Play("time=90 coins=50 noBurn | 0");
    game.Tap("PattyTub");
    AwaitGrill(BakePlace::State::burned);
    game.Wait(5);
    // Neither waiting nor the back key may skip the lesson or bring the popup up behind it.
    Back();
    EXPECT_FALSE(game.IsActive("Fail/Content"));
    ReadLesson("Nothing may burn");
    // Just two frames, so that the popup is looked at while it is already visible but still holds
    // taps.
    game.Step(2);
    ASSERT_TRUE(game.IsActive("Fail/Content"));
    EXPECT_FALSE(game.CanTap("Fail/UseBooster")) << "a tap that put the lesson away did not ask for the popup";
    game.Tap("Fail/UseBooster");
    AwaitGrill(BakePlace::State::baked);

    // Nothing is tapped after the booster, so the patty burns a second time. Await would time out
    // if a lesson stood before the popup again.
    Await("Fail/GiveUp");
    EXPECT_TRUE(game.ShowsText("The food burnt!"));
}

TEST_F(KitchenLessons, CombosAreExplainedInTheFifthLevel) {
    BootAt(5);
    game.Tap("Level5");
    game.Tap("LaunchButton");
    ReadLesson("combo");
    // The clock stands still between the two lessons and runs again once the second is put away.
    EXPECT_EQ(engine::Time::Scale(), 0);
    ReadLesson("My secret");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

using FailPopup = KitchenJourney;

TEST_F(FailPopup, EachLimitLosesTheLevelOnceHoweverOftenBackIsPressed) {
    BootAt(15);
    // breaksRule is true where one of the "no..." rules ends the level, and false where time or
    // customers run out. The first row carries noTrash too, but keeps it, so its limit must not be
    // crossed out.
    const struct {
        const char *rules, *header;
        bool breaksRule;
    } cases[] = {
        {"time=3 coins=50 noTrash | 0", "Out of time!", false},
        {"customers=2 likes=4 gap=1-1 patience=2 | 0", "No more customers!", false},
        {"time=90 dishes=5 noBurn | 0", "The food burnt!", true},
        {"time=90 coins=50 noTrash | 0", "Food was wasted!", true},
        {"time=90 coins=50 patience=2 noUpsetCustomer | 0", "A customer left!", true},
    };
    int attempts = 0;
    for (auto [rules, header, breaksRule] : cases) {
        SCOPED_TRACE(rules);
        Play(rules);
        game.Tap("PattyTub");
        if (std::string_view(header) == "Food was wasted!") {
            game.Tap("BunTub");
            DoubleTap("Board/Place1");
        }
        Await("Fail/GiveUp");
        EXPECT_TRUE(game.ShowsText(header));
        // The popup alone costs nothing: losses still equals the number of rows finished before
        // this one.
        EXPECT_EQ(losses, attempts);

        game.Tap("Fail/GiveUp");
        Await("Lose/Continue");
        const engine::Sprite cross = engine::Atlases::Find("ui/icon_failed");
        EXPECT_EQ(Named<engine::Image>("SecondaryLimit/State").GetSprite() == cross, breaksRule);
        // Three presses on one popup must leave the level once. In the third row, for example,
        // both counts go from 2 to 3 and no further.
        for (int press = 0; press < 3; ++press) game.Back();
        game.WaitForScene();
        EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
        EXPECT_EQ(losses, ++attempts);
        EXPECT_EQ(ConsecutiveLossCount::Get(customLevelIndex), attempts);
    }

    // Two customers leave unserved, but with dishes=0 that is still a win. A win removes the saved
    // count altogether instead of writing 0.
    Play("customers=2 dishes=0 gap=1-1 patience=1 | 0");
    Await("Win/Continue");
    EXPECT_FALSE(PrefInt(ConsecutiveLossCount::GetPreferenceKey(customLevelIndex)).Exists());
}

TEST_F(FailPopup, ContinuesFromStockAndThenForGemsAndBackGivesNothingUp) {
    BootAt(15);
    BoosterNamed("add_time").SetCount(1);
    Gems().SetCount(20);
    Play("time=3 coins=50 | 0");

    // The first continue uses up the booster in stock and leaves 20 gems; the second costs 15 and
    // leaves 5. After that neither stock nor gems are enough.
    for (const int gemsLeft : {20, 5}) {
        game.Tap("Fail/UseBooster", 60);
        EXPECT_EQ(LevelIs(), State::playing);
        EXPECT_EQ(BoosterNamed("add_time").Count(), 0);
        EXPECT_EQ(Gems().Count(), gemsLeft);
        // During play the back key opens the pause popup, which is why Pause/Continue can be
        // tapped next, and no loss is counted.
        Back();
        EXPECT_EQ(losses, 0);
        game.Tap("Pause/Continue");
    }

    game.Tap("Fail/UseBooster", 60);
    EXPECT_EQ(LevelIs(), State::finished) << "5 gems do not buy it";
    EXPECT_EQ(Gems().Count(), 5);
    // Stock that arrives while the popup is open replaces the price at once, without the popup
    // being opened again.
    BoosterNamed("add_time").Add(3);
    EXPECT_FALSE(game.IsActive("Fail/Price"));
    EXPECT_EQ(Named<engine::Text>("Stock/Label").GetText(), "3");
}

TEST_F(FailPopup, DoesNotOfferALockedBooster) {
    BootAt(15);
    BoosterNamed("add_time").SetIsLocked(true);
    Play("time=3 coins=50 | 0");
    // The popup has to be up first, or the missing offer would prove nothing.
    Await("Fail/GiveUp");
    EXPECT_FALSE(game.IsActive("Fail/BoosterOffer"));
}

TEST_F(FailPopup, AsksAgainWhenEnergyIsAtStakeAndBackReturnsToIt) {
    BootAt(15);
    // Using one energy is what puts energy at stake. Without it, as in the test of the limits
    // above, giving up leads straight to Lose/Continue.
    Energy::Instance().Use();
    Play("time=3 coins=50 | 0");
    game.Tap("Fail/GiveUp");
    Await("LoseConfirmation/GiveUp");
    EXPECT_TRUE(game.ShowsText("lose one energy."));
    // The back key and PlayOn both lead back to the fail popup, so GiveUp can be tapped again
    // after either.
    Back();
    game.Tap("Fail/GiveUp");
    game.Tap("LoseConfirmation/PlayOn");
    game.Tap("Fail/GiveUp");
    EXPECT_EQ(losses, 0);

    game.Tap("LoseConfirmation/GiveUp");
    game.Tap("Lose/Continue");
    game.WaitForScene();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Energy::Instance().Count(), 4) << "leaving a lost level refunds nothing";
}

TEST_F(FailPopup, TheMapsNewDayRenewsTheAdAllowances) {
    BootAt(15);
    // Lets the map make its check of the day before the counts are set, so that this check does
    // not clear them.
    game.Wait(2);
    const PrefInt counts[] = {AdWatchCounts::Revive("AT"), AdWatchCounts::Revive("AC"), AdWatchCounts::Revive("SC"),
                              AdWatchCounts::DoubleCoin()};
    for (auto& count : counts) count.Set(2);
    // The same wait without a change of day, to show that it is the new day that clears the counts
    // and not the waiting.
    game.Wait(2);
    for (auto& count : counts) EXPECT_EQ(count.Get(), 2);
    game.ShiftClock(engine::TimeSpan::FromDays(1));
    game.Wait(2);
    for (auto& count : counts) EXPECT_EQ(count.Get(), 0) << count.Key();
}

// A day's end that play cannot have written gives no allowance at once, and holds none back beyond the coming midnight.
TEST_F(FailPopup, ADamagedEndOfTheAdsDayIsTheComingMidnight) {
    BootAt(15);
    game.Wait(2);
    const PrefInt counts[] = {AdWatchCounts::Revive("SC"), AdWatchCounts::DoubleCoin()};
    for (const char* damaged : {"01/01/1970 00:00:00", "garbage!", "12/31/9999 23:59:59"}) {
        platform::Prefs().SetString("AdWatchCountsNextDay", damaged);
        for (auto& count : counts) count.Set(2);
        AdWatchCounts::RenewIfDayIsOver();  // as a kitchen's popup asks
        for (auto& count : counts) EXPECT_EQ(count.Get(), 2) << damaged;
    }
    // Moves the clock to one minute past the coming midnight: at 18:00 the shift is 6 hours and 1
    // minute. The far future end from the last round must have been replaced for the counts to be
    // cleared then.
    game.ShiftClock(engine::Calendar::Today().AddDays(1).AddMinutes(1) - engine::Calendar::Now());
    AdWatchCounts::RenewIfDayIsOver();
    for (auto& count : counts) EXPECT_EQ(count.Get(), 0) << count.Key();
}

TEST_F(FailPopup, HoldsTapsAsTheLevelBringsItButWhatThePlayerOpensTakesThemAtOnce) {
    BootAt(15);
    Energy::Instance().Use();
    Play("time=3 coins=50 | 0");
    // Waits for the popup to be visible and not for it to take taps, so the half second below is
    // measured from its appearing.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("Fail/Content"); }, 60));
    EXPECT_FALSE(TakesTapsWithin("Fail/GiveUp", 0.5f)) << "the buzzer brought it";
    game.Tap("Fail/GiveUp");
    game.Tap("LoseConfirmation/PlayOn");
    EXPECT_TRUE(TakesTapsWithin("Fail/GiveUp", 0.5f)) << "the player went back to it";

    game.Tap("Fail/GiveUp");
    game.Tap("LoseConfirmation/GiveUp");
    EXPECT_TRUE(TakesTapsWithin("Lose/Continue", 0.5f));
    game.Tap("Lose/Continue");
    game.WaitForScene();
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
}

using PausePopup = KitchenJourney;

TEST_F(PausePopup, WaitsForASecondOfPlayAndAsksBeforeLeaving) {
    BootAt(15);
    Play("time=90 coins=50 | 0");
    // Pressed right after the start, when the level cannot be paused yet, so the key must do
    // nothing.
    game.Back();
    EXPECT_EQ(LevelIs(), State::playing);
    EXPECT_FALSE(game.IsActive("Pause/Content"));

    game.Wait(1.1f);
    game.Tap("PauseButton");
    game.Tap("Pause/Exit");
    Await("ExitConfirmation/Stay");
    EXPECT_EQ(LevelIs(), State::paused);
    game.Tap("ExitConfirmation/Stay");

    // Stay leads back to the kitchen and not to the pause popup, so the way out starts again from
    // the pause button.
    game.Tap("PauseButton");
    game.Tap("Pause/Exit");
    game.Tap("ExitConfirmation/Leave");
    // A second tap on Leave may land or miss, so its result is ignored; what counts is that only
    // one loss is booked.
    game.TryTap("ExitConfirmation/Leave");
    game.WaitForScene();
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
    EXPECT_EQ(losses, 1);
}

using WinPopup = KitchenJourney;

TEST_F(WinPopup, HoldsTheTapsMeantForTheKitchen) {
    BootAt(15);
    Play("customers=2 dishes=0 gap=1-1 patience=1 | 0");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("Win/Content"); }, 60));
    EXPECT_FALSE(TakesTapsWithin("Win/Continue", 0.5f));
    Await("Win/Continue");
}

TEST_F(WinPopup, AWinKilledOnItIsKeptWithItsEnergyAndPaidOnce) {
    BootAt(12);
    UpgradeMainKitchensFully();
    // Taken before the level is launched, so that the energy spent on entering it must be back at
    // the end.
    const int energy = Energy::Instance().Count(), gems = Gems().Count(), coins = Coins().Count();
    game.Tap("PlayButton");
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    ASSERT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
    const int gemReward = LevelManager::Current().CurrentGemReward();
    const int earned = LevelManager::Current().MyScoreManager().TotalCoinsEarned();
    ASSERT_GT(earned, 0);
    // The game dies with the win popup still open and its button untouched, so the reward has to
    // come from what was saved before.
    game.Kill();

    // The first boot has to pay the reward, and the second would show it being paid again.
    for (const char* start : {"after the kill", "after the next"}) {
        game.Boot();
        game.WaitForScene();
        game.Wait(5);
        // Level 12 has index 11, so index 12 means that the win moved the player on.
        EXPECT_EQ(PlayerInfo::LevelIndex(), 12) << start;
        EXPECT_EQ(Energy::Instance().Count(), energy) << start << ": a won level gives its energy back";
        EXPECT_EQ(Gems().Count(), gems + gemReward) << start;
        EXPECT_EQ(Coins().Count(), coins + earned) << start;
        game.Quit();
    }
}

TEST_F(WinPopup, CountsTheComboCoinsIntoTheRest) {
    BootAt(15);
    Play("time=90 coins=50 gems=2 | 0");
    // Opened directly, without a win, to have known numbers: the counter starts at 120 and runs up
    // by the 30 combo coins to 150.
    Named<WinMenu_New>("Win").Open(120, 30);
    const auto& coinText = Named<engine::Text>("Coins/Amount");
    EXPECT_EQ(coinText.GetText(), "120");
    Await("Win/Continue");
    game.Wait(1);
    EXPECT_EQ(coinText.GetText(), "150");
    EXPECT_TRUE(game.ShowsText("+30"));
    EXPECT_TRUE(game.IsActive("Win/Gems"));
}

TEST_F(WinPopup, ShowsNoKeyCardInTheFunfairWhoseLevelsLeadToNoChest) {
    BootAt(45);
    game.Tap("FunfairButton");
    game.WaitForScene();
    game.Tap("Level1");
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    // Makes sure that this is an event kitchen; elsewhere a missing key card would say nothing
    // about the funfair.
    ASSERT_TRUE(LevelManager::Current().CurrentSubLevel().MyKitchenInfo().IsEventKitchen());
    Named<WinMenu_New>("Win").Open(40, 0);
    Await("Win/Continue");
    EXPECT_FALSE(game.IsActive("Win/KeyCard"));
}

}  // namespace
