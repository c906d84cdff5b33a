/*
 * Plays the water park event with the automatic player, from its announcement to its next start,
 * and checks that levels, droplets, balls, gems and coins are kept and paid once through restarts,
 * a shifted clock and damaged preferences. Launch starts the level that the level window offers,
 * WinLevel plays it and leaves by the win popup, and Relaunch starts the game again, after which
 * the event has to be entered anew. The event's counters are read from its shared data, and
 * balances are compared with those noted earlier in the test.
 */
#include "dev/driver/map_driver.hpp"
#include "dev/driver/water_park_driver.hpp"
#include "dev/player/automatic_player.hpp"
#include "dev/player/splash_player.hpp"
#include "engine/core/screen.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input.hpp"
#include "events/water_park/water_park_data.hpp"
#include "events/water_park/water_splash_actors.hpp"
#include "events/water_park/water_splash_game_screen.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/progress/player_info.hpp"
#include "support/game_test.hpp"
#include "support/main_kitchens.hpp"

namespace {

using dev::AutomaticPlayer;
using engine::TimeSpan;

class AtTheWaterPark : public GameTest {
protected:
    static WaterPark::Data& Park() { return dev::WaterParkData(); }
    static int Gems() { return engine::Assets::Load<Currency>("economy/gem").Count(); }
    static int Coins() { return engine::Assets::Load<Currency>("economy/coin").Count(); }
    static WaterSplashGameScreen& Splash() { return *engine::FindFirst<WaterSplashGameScreen>(); }
    static bool IsOnMainMap() { return engine::Scenes::Current().Name() == "worlds/world_1"; }

    // Waits for the path to become active, so a false answer means it stayed away for the whole
    // time. Tests use that with a short limit to prove that a popup does not come.
    bool Shows(std::string_view path, float withinSeconds = 10) {
        return game.WaitUntil([&] { return game.IsActive(path); }, withinSeconds);
    }
    void ReadTutorial() {
        ASSERT_TRUE(Shows("ContinueHint"));
        game.Tap("Content/Background");
        game.Wait(0.2f);
    }
    void Launch() {
        game.Tap("LevelWindow/LaunchButton");
        game.WaitForScene();
    }
    void Leave(std::string_view button) {
        game.Tap(button);
        game.WaitForScene();
    }
    // A failed ASSERT leaves just this helper, not the test that called it; the same goes for
    // ReadTutorial and StartSplashing.
    void WinLevel() {
        Launch();
        ASSERT_TRUE(AutomaticPlayer(game).PlayLevel().isWon);
        Leave("Win/Continue");
    }
    void Relaunch() {
        game.Restart();
        game.WaitForScene();
    }

    /// Wins level 8, which has the splashing game without its tutorial, and waits for the first bather.
    void StartSplashing(int droplets) {
        dev::BootWithWaterPark(game, 7);
        dev::EnterWaterPark(game);
        Launch();
        // PlayUntilJudged stops before the splashing game, which PlayLevel would play as well. The
        // droplets are set afterwards because winning pays some of its own.
        ASSERT_TRUE(AutomaticPlayer(game).PlayUntilJudged().isWon);
        Park().DropletCount = droplets;
        ASSERT_TRUE(Shows("WaterSplash/Game"));
    }
};

TEST_F(AtTheWaterPark, FromItsAnnouncementToItsNextStart) {
    dev::BootOnMap(game, {.level = 60}, {"water_park"});
    ASSERT_TRUE(Shows("WaterParkIntroduction/Content"));
    EXPECT_TRUE(game.ShowsText("64"));
    game.Tap("WaterParkIntroduction/OK");
    EXPECT_TRUE(Shows("WaterParkNotice/Content"));
    EXPECT_FALSE(game.IsActive("WaterParkButton"));
    UpgradeMainKitchensFully();
    // The level index counts from zero, so the loop ends once level 64 is won and level 65 is
    // next.
    while (PlayerInfo::LevelIndex() + 1 < 65) {
        if (Shows("ChestReward/Content", 3)) game.Tap("ChestReward/Claim");
        if (!Shows("LevelWindow/Content")) game.Tap("PlayButton");
        WinLevel();
    }
    ASSERT_TRUE(Shows("WaterParkEntry/Content"));

    const int coins = Coins();
    int gems = Gems();

    dev::EnterWaterPark(game);
    WinLevel();
    game.Tap("Help/OK");
    ReadTutorial();
    ReadTutorial();
    WinLevel();
    ReadTutorial();
    EXPECT_EQ(Park().DropletCount.Get(), 30);

    // The third level ends in the splashing game, with its tutorial.
    Launch();
    ASSERT_TRUE(AutomaticPlayer(game).PlayLevel().isWon);
    const int hits = Splash().ShotCustomerCount();
    EXPECT_GE(hits, 10);
    // Two hits make a gem, rounded down, and five come on top: 13 hits pay 6 + 5 = 11. The
    // assignment inside the check carries the new balance on to the later ones.
    EXPECT_EQ(Gems(), gems += hits / 2 + 5);
    EXPECT_TRUE(game.IsActive("Winnings/Splash"));
    EXPECT_FALSE(game.IsActive("Winnings/Droplets"));
    Leave("Win/Continue");

    // A loss, with second thoughts, falls back to the first level.
    Launch();
    ASSERT_FALSE(AutomaticPlayer(game, dev::Skill::idle).PlayLevel().isWon);
    game.Tap("Fail/GiveUp");
    ASSERT_TRUE(Shows("DropletConfirmation/Content"));
    game.Back();
    game.Tap("Fail/GiveUp");
    // Index 3 after three wins: giving up on the fail popup has cost nothing yet. The fall to the
    // first level comes after the three confirmations below.
    EXPECT_EQ(Park().CurrentLevelIndex(), 3);
    game.Tap("DropletConfirmation/GiveUp");
    game.Tap("EventLoseConfirmation/GiveUp");
    game.Tap("LoseConfirmation/GiveUp");
    Leave("Lose/Continue");

    Relaunch();
    EXPECT_EQ(Park().CurrentLevelIndex(), 0);
    dev::EnterWaterPark(game);
    const int droplets = Park().DropletCount;
    WinLevel();
    game.Tap("Help/OK");
    for (int level = 1; level < 5; ++level) WinLevel();
    // Five levels at ten balls each. The first three were won twice, but the total is 50 and not
    // 80.
    EXPECT_EQ(Park().BallCount(), 50);
    EXPECT_EQ(Park().DropletCount.Get(), droplets + 9 + 15);
    EXPECT_EQ(Gems(), gems) << "a replay has no splashing game";
    game.Tap("GroupReward/Claim");
    EXPECT_EQ(Coins(), coins + 400);

    // Time runs out behind the level window. Five levels are far from the podium.
    ASSERT_TRUE(Shows("LevelWindow/Content"));
    game.ShiftClock(TimeSpan::FromDays(3));
    game.Tap("WaterParkFinalResult/Continue");
    ASSERT_TRUE(game.WaitUntil(IsOnMainMap));
    game.WaitForScene();
    EXPECT_FALSE(game.IsActive("WaterParkButton"));

    Relaunch();
    // Once the old run is over, the next start finds a new run at zero, while the coins and gems
    // won before stay.
    EXPECT_TRUE(Park().IsRunning());
    EXPECT_EQ(Park().HighestLevelIndex(), 0);
    EXPECT_EQ(Park().BallCount(), 0);
    EXPECT_EQ(Coins(), coins + 400);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(AreMainKitchensFullyUpgraded());
}

TEST_F(AtTheWaterPark, ALevelWonAndKilledOnItsPopupIsKeptWithItsEnergyAndPaidOnce) {
    dev::BootWithWaterPark(game, 1);
    dev::EnterWaterPark(game);
    const int energy = Energy::Instance().Count();
    Launch();
    ASSERT_TRUE(AutomaticPlayer(game).PlayLevel().isWon);
    ASSERT_TRUE(Shows("Win/Content"));
    const int balls = Park().BallCount(), droplets = Park().DropletCount;
    game.Kill();

    // The first start shows that the win was saved, the second that loading it did not book it
    // again.
    for (const char* start : {"after the kill", "after the next"}) {
        game.Boot();
        game.WaitForScene();
        dev::EnterWaterPark(game);
        game.Wait(5);
        EXPECT_EQ(Park().CurrentLevelIndex(), 2) << start;
        EXPECT_EQ(Energy::Instance().Count(), energy) << start << ": a won level gives its energy back";
        EXPECT_EQ(Park().BallCount(), balls) << start;
        EXPECT_EQ(Park().DropletCount.Get(), droplets) << start;
        game.Quit();
    }
}

TEST_F(AtTheWaterPark, ItsLeaderboardReadsFromTheRightInPersianWithEveryNameBesideItsPortrait) {
    game.options.language = "Persian";
    dev::BootWithWaterPark(game, 3);
    dev::EnterWaterPark(game);
    game.Tap("LeaderboardButton");
    ASSERT_TRUE(Shows("Leaderboard/Content"));
    game.Wait(1);

    int rows = 0;
    for (auto& row : Named("Leaderboard").Search("Ranking/Viewport/Content")->Children()) {
        if (!row->IsActive()) continue;
        ++rows;
        const auto x = [&](std::string_view part) { return row->Find(part)->WorldArea().Center().x; };
        EXPECT_GT(x("Rank"), x("Portrait/Frame"));
        EXPECT_GT(x("Portrait/Frame"), x("Name"));
        EXPECT_GT(x("Name"), x("Score"));

        const engine::Object& name = *row->Find("Name");
        // Takes the area of the written text instead of the label's box, which could be wider than
        // the name and hide a gap or an overlap.
        const engine::Rect written = name.World().Bounds(name.Require<engine::Text>().TextArea());
        const float gap = row->Find("Portrait/Frame")->WorldArea().min.x - written.max.x;
        EXPECT_GE(gap, 0) << name.Require<engine::Text>().ShownText();
        EXPECT_LT(gap, 30) << name.Require<engine::Text>().ShownText();
    }
    // Hidden rows are skipped above, so an empty list would pass without this.
    EXPECT_GE(rows, 5);
}

TEST_F(AtTheWaterPark, ClosingTheFinishedEntryScreenPaysTheRankOnceEvenIfTheGameIsClosedAtOnce) {
    dev::BootWithWaterPark(game, 60);
    const int gems = Gems();
    game.Tap("WaterParkButton");
    game.ShiftClock(TimeSpan::FromDays(3));
    game.Tap("WaterParkEntry/Finish");
    game.Tap("WaterParkFinalResult/Continue");
    game.Tap("WaterParkRankReward/Claim");
    // The second tap may find no button any more, so its outcome is not checked; what counts is
    // the balance after the restart.
    game.TryTap("WaterParkRankReward/Claim");

    Relaunch();
    EXPECT_FALSE(Shows("WaterParkFinalResult/Content", 4));
    EXPECT_EQ(Gems(), gems + 30);
}

TEST_F(AtTheWaterPark, AGroupFinishedAsTimeRunsOutIsPaidBeforeTheFinalResult) {
    dev::BootWithWaterPark(game, 4);
    const int coins = Coins();
    dev::EnterWaterPark(game);
    Launch();
    ASSERT_TRUE(AutomaticPlayer(game).PlayLevel().isWon);
    // Time runs out between the win and its Continue, when the fifth level has just completed the
    // group.
    game.ShiftClock(TimeSpan::FromDays(3));
    Leave("Win/Continue");

    ASSERT_TRUE(Shows("GroupReward/Content"));
    EXPECT_FALSE(game.IsActive("WaterParkFinalResult/Content"));
    game.Tap("GroupReward/Claim");
    game.Tap("WaterParkFinalResult/Continue");
    EXPECT_TRUE(game.WaitUntil(IsOnMainMap));
    EXPECT_FALSE(Shows("WaterParkFinalResult/Content", 4));
    EXPECT_EQ(Coins(), coins + 400);
}

TEST_F(AtTheWaterPark, KeepsToItsLevelsAndGiftsWhateverThePreferencesSay) {
    // A damaged or edited preferences file must neither pay a gift twice nor open a level before the first.
    dev::BootWithWaterPark(game, 5);
    BelkoAssets::PreferenceStore::Write("waterPark_lastAppliedRewardGroupIndex", -4);
    Relaunch();
    const int coins = Coins();
    // Five won levels complete one group, so 400 coins are due. The loop goes on claiming up to
    // four times, which lets a repeated gift show up in the balance.
    for (int claims = 0; claims < 4 && Shows("WaterParkGroupReward/Claim", 4); ++claims) {
        game.Tap("WaterParkGroupReward/Claim");
        game.Wait(0.5f);
    }
    EXPECT_EQ(Coins(), coins + 400);

    // An index of -3 has to be raised to 0, shown as level 1. Taken as it is, it would read Level
    // -2, which the search for a minus sign would find.
    BelkoAssets::PreferenceStore::Write("waterPark_currentLevelIndex", -3);
    BelkoAssets::PreferenceStore::Write("waterPark_highestLevelIndex", -3);
    Relaunch();
    dev::EnterWaterPark(game);
    ASSERT_TRUE(Shows("LevelWindow/LaunchButton"));
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("Level 1"));
    EXPECT_FALSE(game.ShowsText("-"));
    Launch();
    EXPECT_EQ(CurrentLevelHolder::Instance().Level(), Park().Levels().Levels().front());
}

TEST_F(AtTheWaterPark, DamagedLevelsAndBallsInThePreferencesPayNothingThatWasNotPlayed) {
    dev::BootWithWaterPark(game, 7);
    BelkoAssets::PreferenceStore::Write("waterPark_currentLevelIndex", std::numeric_limits<int>::max());
    BelkoAssets::PreferenceStore::Write("waterPark_ballCount", std::numeric_limits<int>::max());
    Relaunch();
    const int coins = Coins(), gems = Gems();
    EXPECT_FALSE(Shows("WaterParkGroupReward/Claim", 4));
    dev::EnterWaterPark(game);
    ASSERT_TRUE(Shows("LevelWindow/LaunchButton"));
    game.Wait(1);
    // Seven levels were won, so the open one is level 8. The balls are cut to what those seven can
    // have paid, 80 and not the largest int.
    EXPECT_TRUE(game.ShowsText("Level 8"));
    EXPECT_EQ(Park().BallCount(), 5 * 10 + 2 * 15);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(AtTheWaterPark, TheEndlessLevelsOpenAfterTheLastAndTakeTurns) {
    dev::BootWithWaterPark(game, 29);
    dev::EnterWaterPark(game);
    game.Tap("LevelWindow/Close");
    // Level index 29 is the last one and not won yet, so the endless button answers with a
    // message.
    game.Tap("EndlessButton");
    EXPECT_TRUE(game.ShowsText("Win all the levels"));
    game.Tap("PlayButton");
    WinLevel();
    game.Tap("GroupReward/Claim");
    ReadTutorial();

    for (int position = 0; position < 2; ++position) {
        game.Wait(3);  // for the winnings to land
        game.Tap("EndlessButton");
        // The second round must offer the next endless level, not the first again.
        EXPECT_EQ(CurrentLevelHolder::Instance().Level(), Park().EndlessLevels()[position]);
        EXPECT_FALSE(game.IsActive("EventBadges/Droplets/Card"));
        const int balls = Park().BallCount();
        WinLevel();
        EXPECT_EQ(Park().BallCount(), balls + 40);
    }
}

TEST_F(AtTheWaterPark, AHeldFingerShootsUntilTheDropletsRunOutAndBackDoesNothing) {
    StartSplashing(3);
    const int gems = Gems();
    game.TapAt(engine::Screen::ToPixels({-400, -480}));
    EXPECT_EQ(Park().DropletCount.Get(), 3) << "the deck is not the pool";
    for (int press = 0; press < 3; ++press) game.Back();

    // No release follows this press, so the finger stays down: two droplets are gone after 0.45
    // seconds, and the third within the wait after that.
    engine::Input::Press(engine::Screen::ToPixels({700, 300}));
    game.Wait(0.45f);
    EXPECT_EQ(Park().DropletCount.Get(), 1);
    game.Wait(2.5f);
    EXPECT_EQ(Park().DropletCount.Get(), 0);
    EXPECT_TRUE(Splash().IsRunning());
    EXPECT_FALSE(game.IsActive("Pause/Content"));
    EXPECT_TRUE(Shows("Win/Content", 2));
    EXPECT_EQ(Gems(), gems) << "nobody was hit";
}

TEST_F(AtTheWaterPark, AGameClosedDuringTheSplashingPaysThatLevelsDropletsOnce) {
    dev::BootWithWaterPark(game, 7);
    const int droplets = Park().DropletCount;
    for (int visit = 0; visit < 2; ++visit) {
        dev::EnterWaterPark(game);
        Launch();
        ASSERT_TRUE(AutomaticPlayer(game).PlayUntilJudged().isWon);
        ASSERT_TRUE(Shows("WaterSplash/Game"));
        // A close during the splashing game keeps neither the win nor its 15 droplets, so the
        // second visit plays the same level and must find + 15, not + 30.
        EXPECT_EQ(Park().DropletCount.Get(), droplets + 15) << "visit " << visit;
        Relaunch();
    }
}

TEST_F(AtTheWaterPark, ABatherWhoGotAwayBeforeCountsOnce) {
    StartSplashing(99);
    game.Wait(15);
    int splashed = 0;
    std::set<const WaterSplashCustomer*> wet;
    while (Splash().IsRunning()) {
        if (const auto aim = dev::FindSplashAim()) game.TapAt(*aim);
        game.Step();
        for (const auto* bather : engine::FindAll<WaterSplashCustomer>(true)) {
            // The insertion adds 1 just when the bather was not in the set yet, so one hit seen
            // over many frames counts once. Erasing a bather who is no longer shot lets the same
            // object count again when it is hit later.
            if (bather->IsShot())
                splashed += wet.insert(bather).second;
            else
                wet.erase(bather);
        }
    }
    EXPECT_GT(splashed, 5);
    EXPECT_EQ(Splash().ShotCustomerCount(), splashed);
}

}  // namespace
