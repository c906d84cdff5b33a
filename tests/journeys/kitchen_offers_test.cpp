/*
 * Drives the offers a kitchen makes when a level is lost or won: an ad to revive, gems to
 * continue, an ad to double a win's coins. Each test calls Start, plays levels whose result is
 * fixed by their rules, then taps the popup and reads the stock, the level's state or whether a
 * button is shown. With one revive and one doubling allowed a day, a second offer on the same day
 * shows a broken limit. Clock shifts, restarts and kills in between show what outlives the level,
 * and the last test does the same for a purchase.
 */
#include "belko_assets/storage/prefs.hpp"
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/driver/screen_reader.hpp"
#include "dev/player/automatic_player.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/input.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/level/level_manager.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "support/online_game_test.hpp"

namespace {

using engine::DateTime;

class KitchenOffers : public OnlineGameTest {
protected:
    // The remote values are set before the boot, so the game comes up with them. A test that picks
    // a payment channel does so before calling this.
    void Start() {
        sandbox.SetRemoteValue("ads", R"({"spacing": 1, "reviveAdLimit_AT": 1, "doubleCoinAdLimit": 1})");
        sandbox.SetRemoteValue("failBoosters", R"({"addTime": 15})");
        dev::BootOnMap(game, {.level = 10, .gems = 20});
        WaitForAd();
    }
    // Waits up to 60 seconds, long enough for a level to run out and its popup to open. A failed
    // ASSERT leaves only this function, so the calling test carries on after it.
    void WaitFor(std::string_view button) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap(button); }, 60)) << button;
    }
    // Returns a reference, so tests both read a count and set it, as when they empty the AddTime
    // stock.
    static Currency& Stock(CurrencyType type) { return CurrencyProvider::Instance().GetCurrency(type); }

    // Five seconds to earn 999 coins: the time runs out first, so the fail popup comes without any
    // play.
    static constexpr std::string_view hopeless = "time=5 coins=999 gap=2-3 patience=30 | 0";
    static constexpr std::string_view easy = "customers=2 coins=1 gap=2-3 patience=60 | 0";
};

TEST_F(KitchenOffers, AnAdRevivesOnlyWhenWatchedToItsEndAndWithinTheDaysLimit) {
    Start();
    dev::PlayCustomLevel(game, hopeless);
    game.Tap("Fail/ViewAd", 60);
    // A skipped ad must leave the level stopped and the day's one revive unspent, or the taps on
    // the same button further down would find nothing.
    SkipAd();
    EXPECT_FALSE(LevelManager::Current().IsPlaying());

    WaitForAd();
    game.Tap("Fail/ViewAd");
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("Fail/GiveUp")) << "the back key closes the ad, and not the popup under it";

    WaitForAd();
    game.Tap("Fail/ViewAd");
    WatchAd();
    EXPECT_TRUE(game.WaitUntil([] { return LevelManager::Current().IsPlaying(); }, 3));
    game.Wait(2);
    // The revived level runs out again. The popup is back, but the revive has been spent, so its
    // ad button must be gone.
    WaitFor("Fail/GiveUp");
    EXPECT_FALSE(game.IsActive("Fail/ViewAd"));

    // The first pass only restarts the game on the same day, and the revive stays spent. The
    // second moves a day on, and it is offered again.
    for (const int days : {0, 1}) {
        game.ShiftClock(engine::TimeSpan::FromDays(days));
        game.Restart();
        game.WaitForScene();
        game.Wait(2);
        dev::PlayCustomLevel(game, hopeless);
        WaitFor("Fail/GiveUp");
        EXPECT_EQ(game.IsActive("Fail/ViewAd"), days == 1);
    }
}

// The map's clock stands still in a kitchen, so midnight passing in a level must renew the day's ads there, and once.
TEST_F(KitchenOffers, MidnightInALevelRenewsTheDaysAdsOnce) {
    Start();
    const auto pastMidnight = [&] {
        // Goes to 00:01 of the next day from whatever the time is: at 22:00 the shift is 2 h 1
        // min.
        game.ShiftClock(engine::Calendar::Today().AddDays(1).AddMinutes(1) - engine::Calendar::Now());
    };
    // Each offer is decided with an ad ready, so that only the day's allowance can hide it.
    const auto play = [&](std::string_view rules) {
        WaitForAd();
        dev::PlayCustomLevel(game, rules);
    };
    // Waits for the give-up button first, because a missing ad button means something only once
    // the popup is up.
    const auto fails = [&] {
        WaitFor("Fail/GiveUp");
        return game.IsActive("Fail/ViewAd");
    };
    // Plays the level to its win before looking, so the popup is left open for the caller to tap.
    const auto wins = [&] {
        EXPECT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
        WaitFor("Win/Continue");
        return game.IsActive("Win/DoubleCoins");
    };

    play(hopeless);
    // Midnight passes after the level has begun, so the new day has to be noticed in the kitchen.
    pastMidnight();
    ASSERT_TRUE(fails());
    game.Tap("Fail/ViewAd");
    WatchAd();
    ASSERT_TRUE(game.WaitUntil([] { return LevelManager::Current().IsPlaying(); }, 3));
    WaitForAd();
    EXPECT_FALSE(fails()) << "the day's one revive has been had";

    // Doubling has an allowance of its own: the revive just spent must not hide it.
    play(easy);
    ASSERT_TRUE(wins());
    game.Tap("Win/DoubleCoins");
    WatchAd();
    game.Tap("Win/Continue");
    game.WaitForScene();
    game.Wait(2);  // the map sees the new day, which the kitchen has already begun
    // Both allowances were spent after midnight. Had the map begun the same day a second time,
    // either offer would be back here.
    play(easy);
    EXPECT_FALSE(wins());
    play(hopeless);
    EXPECT_FALSE(fails());

    pastMidnight();
    play(hopeless);
    EXPECT_TRUE(fails()) << "the day after";
}

TEST_F(KitchenOffers, TapsMeantForTheKitchenDoNotFallOnTheFailPopup) {
    Start();
    // With no AddTime in stock, the booster button has to take gems, so a tap that gets through
    // shows in the gem count.
    Stock(CurrencyType::AddTime).SetCount(0);
    dev::PlayCustomLevel(game, hopeless);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("Fail/Content"); }, 60));
    const double opened = engine::Time::RealNow();
    game.Wait(0.4f);  // the panel stands where it will stay
    const auto pixelOf = [](std::string_view button) {
        return engine::Screen::ToPixels(dev::FindActive(button)->WorldArea().Center());
    };
    // Both positions are kept as pixels while the popup is open, since the buttons can't be looked
    // up once it closes.
    const engine::Vec2 use = pixelOf("Fail/UseBooster"), free = pixelOf("Fail/ViewAd");
    const auto showsAd = [&] { return game.IsActive("HouseAd/Content"); };

    // Still tapping as fast as the kitchen wanted, until just before 0.8 s have passed.
    while (engine::Time::RealNow() < opened + 0.7) {
        game.TapAt(use);
        game.TapAt(free);
    }
    game.Wait(0.1f);
    EXPECT_EQ(Stock(CurrencyType::Gem).Count(), 20);
    EXPECT_FALSE(showsAd());
    EXPECT_FALSE(LevelManager::Current().IsPlaying());

    // This tap lands where the ignored ones did, so only the time since opening differs. It takes
    // 15 of the 20 gems.
    game.TapAt(use);
    EXPECT_TRUE(LevelManager::Current().IsPlaying()) << "a fresh tap once it stands";
    EXPECT_EQ(Stock(CurrencyType::Gem).Count(), 5);

    // A press begun in play and let go on the popup's buttons, well after it has opened, is no tap on them.
    Stock(CurrencyType::Gem).SetCount(20);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsActive("Fail/Content"); }));
    // The finger goes down during play, at the spot where the button will appear, and stays down
    // until the popup has opened.
    engine::Input::Press(use);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("Fail/Content"); }, 60));
    // A full second is longer than the popup's early refusal of taps, so that delay can't be what
    // stops this release.
    game.Wait(1);
    // Sliding to the other button and back checks that entering a button with the finger already
    // down doesn't count as pressing it.
    engine::Input::Move(free);
    game.Step();
    engine::Input::Move(use);
    game.Step();
    engine::Input::Release(use);
    game.Wait(0.5f);
    EXPECT_EQ(Stock(CurrencyType::Gem).Count(), 20);
    EXPECT_FALSE(showsAd());
    game.TapAt(free);
    EXPECT_TRUE(game.WaitUntil(showsAd, 2));
}

TEST_F(KitchenOffers, GemsContinueALevelWhileTheyLast) {
    Start();
    Stock(CurrencyType::AddTime).SetCount(0);
    dev::PlayCustomLevel(game, hopeless);
    // The first continue takes the gems from 20 to 5. The second would need 15 again, so the level
    // stays stopped and the 5 remain, which is why both passes expect the same count.
    for (const bool canAfford : {true, false}) {
        WaitFor("Fail/UseBooster");
        game.Tap("Fail/UseBooster");
        game.Wait(2);
        EXPECT_EQ(LevelManager::Current().IsPlaying(), canAfford);
        EXPECT_EQ(Stock(CurrencyType::Gem).Count(), 5);
        EXPECT_EQ(Stock(CurrencyType::AddTime).Count(), 0);
    }
}

TEST_F(KitchenOffers, AnAdDoublesAWinsCoinsWithinTheDaysLimit) {
    Start();
    dev::PlayCustomLevel(game, easy);
    const dev::LevelOutcome outcome = dev::AutomaticPlayer(game).PlayLevel();
    ASSERT_TRUE(outcome.isWon);
    // Read on the win popup, when the level's own coins are not yet in the stock. The doubling ad
    // therefore adds outcome.coins once, not twice.
    const int before = Stock(CurrencyType::Coin).Count();
    game.Tap("Win/DoubleCoins");
    SkipAd();
    // A skipped ad pays nothing and leaves the offer standing for the second try.
    EXPECT_EQ(Stock(CurrencyType::Coin).Count(), before);

    WaitForAd();
    game.Tap("Win/DoubleCoins");
    WatchAd();
    EXPECT_EQ(Stock(CurrencyType::Coin).Count(), before + outcome.coins);
    EXPECT_FALSE(game.IsActive("Win/DoubleCoins"));

    game.Tap("Win/Continue");
    game.Wait(1);
    game.WaitForScene();
    dev::PlayCustomLevel(game, easy);
    ASSERT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
    WaitFor("Win/Continue");
    EXPECT_FALSE(game.IsActive("Win/DoubleCoins"));
}

TEST_F(KitchenOffers, TheDoubleOfAWinsCoinsOutlivesAGameKilledOnItsPopup) {
    Start();
    dev::PlayCustomLevel(game, easy);
    const dev::LevelOutcome outcome = dev::AutomaticPlayer(game).PlayLevel();
    ASSERT_TRUE(outcome.isWon);
    const int before = Stock(CurrencyType::Coin).Count();
    game.Tap("Win/DoubleCoins");
    WatchAd();
    ASSERT_EQ(Stock(CurrencyType::Coin).Count(), before + outcome.coins);
    // Killed before Continue is tapped, so the win's own coins are still owed. From 100 coins and
    // a win of 10, the popup shows 110 in stock and the map must bring it to 120.
    game.Kill();

    game.Boot();
    game.WaitForScene();
    game.Wait(5);
    EXPECT_EQ(Stock(CurrencyType::Coin).Count(), before + 2 * outcome.coins)
        << "the double and, on the map, the win's own";
}

// The day's counts of the kitchen's ads, however far outside their range the preferences file holds them, give no
// watch beyond the day's limit and take none of it.
TEST_F(KitchenOffers, AdCountsOfTheDayOutsideTheirRangeGiveNoExtraWatchAndTakeNone) {
    Start();
    // Each offer is decided with an ad ready, so that only the day's allowance can hide it.
    const auto watchWhileOffered = [&](std::string_view button) {
        game.Tap(button);
        WatchAd();
        WaitForAd();
    };
    // Counts the revives one level gives. Each watched ad resumes the level, which then runs out
    // again; the bound of 4 ends the loop even if the offer never stops coming.
    const auto revives = [&] {
        WaitForAd();
        dev::PlayCustomLevel(game, hopeless);
        int watched = 0;
        for (; watched < 4; ++watched) {
            WaitFor("Fail/GiveUp");
            if (!game.IsActive("Fail/ViewAd")) break;
            watchWhileOffered("Fail/ViewAd");
        }
        return watched;
    };
    // Counts doublings over three wins, since a win offers at most one here. A lost level returns
    // -1, which can't match the expected 1.
    const auto doubledWins = [&] {
        int watched = 0;
        for (int win = 0; win < 3; ++win) {
            WaitForAd();
            dev::PlayCustomLevel(game, easy);
            if (!dev::AutomaticPlayer(game).PlayLevel().isWon) return -1;
            WaitFor("Win/Continue");
            if (game.IsActive("Win/DoubleCoins")) {
                watchWhileOffered("Win/DoubleCoins");
                ++watched;
            }
            game.Tap("Win/Continue");
            game.Wait(1);
            game.WaitForScene();
        }
        return watched;
    };
    // Taken at face value, -10 would leave 11 watches below a limit of 1. The smallest int also
    // catches arithmetic: 1 minus it doesn't fit in an int.
    const struct {
        const char* key;
        int stored;
        std::function<int()> watches;
    } cases[] = {
        {"ReviveWatchCount_AT", -10, revives},
        {"ReviveWatchCount_AT", std::numeric_limits<int>::min(), revives},
        {"DoubleCoinWatchCount", -10, doubledWins},
        {"DoubleCoinWatchCount", std::numeric_limits<int>::min(), doubledWins},
    };
    for (const auto& [key, stored, watches] : cases) {
        // Zero comes first as the ordinary case, so a failure there points at the offer itself and
        // not at the odd count.
        for (const int count : {0, stored}) {
            game.Restart();
            game.WaitForScene();
            game.Wait(2);
            // Written once the map is up and before the level starts, so nothing done while
            // booting can replace it.
            PrefInt(key).Set(count);
            EXPECT_EQ(watches(), 1) << key << " stored as " << count << ", with a limit of 1 a day";
        }
    }
}

TEST_F(KitchenOffers, APurchaseSettledBetweenKitchenAndMapIsKept) {
    UseChannel(Channel::Gateway);
    Start();
    dev::PlayCustomLevel(game, hopeless);
    ShoppingHelper::Instance().Purchase(*Monetization::Shopping::ShoppingManager::Products()["gems_60"]);
    Pay();
    // The load begins after paying but before the purchase settles, and the IsLoading check below
    // confirms that it settled between the two scenes.
    LoadingManager::LoadScene(GameScene::World);
    ASSERT_TRUE(WaitForPurchase());
    EXPECT_TRUE(LoadingManager::IsLoading());

    // Killed at once, so the gems count only if they were already saved: 20 from the start and 60
    // bought make 80.
    game.Kill();
    game.Boot();
    game.WaitForScene();
    EXPECT_EQ(Stock(CurrencyType::Gem).Count(), 80);
}

}  // namespace
