/*
 * Plays a customer's dealings with the shop: buying gems, boosters and timed offers, backing out
 * of payments, and watching ads for rewards. A test first sets the channel, remote values or
 * faults, then boots onto the map, taps its way to a purchase and pays through the sandbox. Time
 * limits are tried by shifting the clock, with the game running or closed. Most results are read
 * from the save file, which ends the run, so that check comes last or before a new boot.
 */
#include <nlohmann/json.hpp>

#include "belko_assets/storage/prefs.hpp"
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "engine/animation/skeleton_graphic.hpp"
#include "engine/text/text.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "meta/sequence/sequence_manager.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "support/online_game_test.hpp"

using engine::TimeSpan;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Unless a test sets other amounts, the player begins with 100 gems and 1000 coins, which the sums
// at the ends of the tests build on.
class Shopper : public OnlineGameTest {
protected:
    // The time of 2 is up before the gap of 3 or the patience of 30, so the level is lost without
    // a single tap.
    static constexpr std::string_view lostOnTime = "time=2 coins=900 gap=3-3 patience=30 | 0";

    void Arrive(const dev::PlayerSetup& player = {.level = 30}) {
        dev::BootOnMap(game, player);
        WaitForPrices();
    }
    // The price of the first product stands for them all. A failed ASSERT in a helper such as this
    // leaves the helper alone: the test counts as failed but runs on.
    void WaitForPrices() {
        using namespace Monetization::Shopping;
        ASSERT_TRUE(game.WaitUntil([] { return GetPrice(ShoppingManager::Products()[0]).IsPositive(); }));
    }
    // The clock moves while the game is closed, so the hours pass as time away. Zero hours make a
    // plain restart, and fractions are allowed.
    void ComeBackAfter(double hours) {
        game.Quit();
        game.ShiftClock(TimeSpan::FromHours(hours));
        game.Boot();
        game.WaitForScene();
    }
    // Loads the map again within the same run, so whatever is limited to once a run stays used up,
    // unlike after ComeBackAfter.
    void RevisitMap() {
        LoadingManager::LoadScene(GameScene::World);
        game.WaitForScene();
    }
    // Takes a purchase from the tap to the dismissed notice. The wait window has to be up before
    // the payment is made, and the closing half second lets the next tap fall on what lies beneath
    // the notice.
    void Buy(std::string_view button) {
        game.Tap(button);
        EXPECT_TRUE(game.IsActive("PurchaseWait/Content"));
        Pay();
        ASSERT_TRUE(WaitForPurchase());
        game.Tap("Notice/OK");
        game.Wait(0.5f);
    }
    // Gives up after `seconds`, so a test that expects no window waits that long in full and
    // passes a small number. A window that does open gets 0.4 seconds more before the caller taps
    // in it.
    bool Opens(const std::string& window, float seconds = 5) {
        if (!game.WaitUntil([&] { return game.IsActive(window + "/Content"); }, seconds)) return false;
        game.Wait(0.4f);
        return true;
    }
    // True once the map has gone through the windows it opens by itself; a window still waiting to
    // be closed holds this up until the five seconds are over.
    bool SequenceEnds() {
        return game.WaitUntil([] { return engine::FindFirst<SequenceManager>()->HasRun(); }, 5);
    }
    static std::string TextOf(std::string_view path) { return Named<engine::Text>(path).GetText(); }

    /// From the save file, once the game has been left; -1 when it is not there.
    int SavedCount(const std::string& currency) {
        // Leaving the game comes first, so that the file holds its latest counts. A test that
        // wants to play on has to boot again; a second call in a row just reads the file.
        if (game.IsRunning()) game.Quit();
        const auto save = nlohmann::json::parse(ReadDataFile("saveData.json"));
        for (const auto& entry : save["IntData"])
            if (entry["Key"] == currency + "Count") return entry["Value"];
        return -1;
    }
};

class ShopLayouts : public Shopper, public testing::WithParamInterface<std::tuple<int, bool>> {};

// Runs for both shop layouts in both channels, four times in all. The layout decides the window's
// name and the path to the price label, the channel decides which price is shown.
TEST_P(ShopLayouts, SellGemsThroughEitherChannelAndBoostersForGems) {
    const auto [shopType, isInIran] = GetParam();
    const std::string layout = shopType == 0 ? "ShopWindow" : "ShopPanel";
    UseChannel(isInIran ? Channel::Gateway : Channel::Store);
    // Has to be set before Arrive boots the game. The doubled braces come out of fmt as single
    // ones, giving {"shopType": 0} for the first layout.
    sandbox.SetRemoteValue("mainInfo", fmt::format(R"({{"shopType": {}}})", shopType));
    Arrive({.level = 30, .gems = 7});

    game.Tap("ShopButton");
    EXPECT_TRUE(game.IsActive(layout + "/Sandbox"));
    game.Tap(layout + "/BoostersTab");
    EXPECT_EQ(TextOf(layout + "/Content/" + (shopType == 0 ? "Shelves" : "Panel") +
                     "/BoosterList/Viewport/Content/NoBurnRow/Buy/Face/Label"),
              "8");
    game.Tap(layout + "/NoBurnRow/Buy");  // one gem short, which turns the page
    game.Wait(0.2f);
    EXPECT_THAT(TextOf("gems_200/Buy/Label"), HasSubstr(isInIran ? "57" : "2.99"));
    Buy(layout + "/gems_200/Buy");
    game.Tap(layout + "/BoostersTab");
    game.Tap(layout + "/NoBurnRow/Buy");
    game.Tap(layout + "/Close");

    // 199 gems: the tap that was one gem short took nothing, and the one after the purchase took
    // 8.
    EXPECT_EQ(SavedCount("Gem"), 7 + 200 - 8);
    EXPECT_EQ(SavedCount("NoBurn"), 3 + 3);
}

INSTANTIATE_TEST_SUITE_P(Each, ShopLayouts, testing::Combine(testing::Values(0, 1), testing::Bool()));

TEST_F(Shopper, TheBackKeyCancelsAPaymentAndLeavesTheShopUnderItOpen) {
    UseChannel(Channel::Store);
    Arrive();
    game.Tap("GemCounter");
    game.Tap("ShopPanel/gems_200/Buy");
    // The sheet has to be up before the key is pressed, or the key would go to the shop below it.
    ASSERT_TRUE(Opens("StoreSheet"));
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("StoreSheet/Content"));
    EXPECT_TRUE(Named<WindowController>("ShopPanel").IsOpen());
}

TEST_F(Shopper, IsNotLeftWaitingByAPurchaseThatFails) {
    Arrive();
    game.Tap("ShopButton");
    using enum dev::Fault::Kind;
    // Three ways to fail: the player cancels, the settling is refused after payment, or its answer
    // is garbage. The fault is in place before the tap on Buy, and None leaves the first round
    // without one.
    for (const auto& [pays, fault] : {std::pair(false, None), {true, Refuse}, {true, Garbage}}) {
        sandbox.SetFault(dev::Endpoint::Settle, {fault});
        game.Tap("bundle_feast/Buy");
        pays ? Pay() : CancelPayment();
        EXPECT_TRUE(game.WaitUntil([&] { return !game.IsActive("PurchaseWait/Content"); }, 60));
        game.Wait(1);
        // Whether a notice comes up is left open here, so this tap may find nothing.
        game.TryTap("Notice/OK");
    }
    EXPECT_EQ(SavedCount("Gem"), 100);
}

TEST_F(Shopper, WhoBacksOutOfTheWaitStaysInTheShopAndIsStillServed) {
    UseChannel(Channel::Gateway);
    Arrive();
    game.Tap("ShopButton");
    // A browser that never gives the focus back must not leave the player stuck.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "close button" : "back key");
        game.Tap("bundle_snack/Buy");
        EXPECT_FALSE(game.CanTap("PurchaseWait/Close"));
        byButton ? game.Tap("PurchaseWait/Close") : game.Back();
        game.Wait(1);
        EXPECT_FALSE(game.IsActive("PurchaseWait/Content"));
        EXPECT_TRUE(game.CanTap("ShopPanel/Close"));
    }
    // The payment comes after both waits have been left, so the purchase is settled with no wait
    // window open.
    Pay();
    EXPECT_TRUE(WaitForPurchase());
    // Two purchases were begun but one was paid, so the bundle's 90 gems arrive once, making 190.
    EXPECT_EQ(SavedCount("Gem"), 100 + 90);
}

TEST_F(Shopper, IsServedAsSoonAsThePaymentPagesLinkArrives) {
    UseChannel(Channel::Gateway);
    Arrive();
    game.Tap("ShopButton");
    game.Tap("bundle_snack/Buy");
    // The focus is never given back in this test, so it has to be the link that gets the purchase
    // settled.
    game.SetFocus(false);
    game.OpenLink(sandbox.VisitPaymentPage(openedUrls.at(0), true));
    EXPECT_TRUE(WaitForPurchase());
    EXPECT_EQ(SavedCount("Gem"), 100 + 90);
}

TEST_F(Shopper, WhoHasNoBrowserForTheWebPaymentIsToldSoAndNotThatAPaymentMayArrive) {
    UseChannel(Channel::Gateway);
    game.options.adjustDesktop = [&](platform::DesktopOptions& desktop) {
        // The comma operator notes the address and then returns false, which tells the game that
        // no browser opened. This is set before Arrive, as the options are read when the game
        // starts.
        desktop.browser = [&](const std::string& url) { return openedUrls.push_back(url), false; };
    };
    Arrive();
    game.Tap("ShopButton");
    game.Tap("bundle_snack/Buy");
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("PurchaseWait/Content"));
    // In Persian, the first text says that the payment page did not open. The second begins "If
    // you have paid" and belongs to the message that a payment may still arrive.
    EXPECT_TRUE(game.ShowsText("صفحهٔ پرداخت باز نشد"));
    EXPECT_FALSE(game.ShowsText("اگر پرداخت کرده‌ای")) << "nothing was opened to pay in";
    game.Tap("Notice/OK");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("ShopPanel/Close"));
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(SavedCount("Gem"), 100);
}

TEST_F(Shopper, WhoPlaysOfflineIsToldThatNothingCanBeBought) {
    // With no settings there is no server to ask, so the test boots directly: Arrive would wait
    // for prices.
    game.options.settings = {};
    dev::BootOnMap(game, {.level = 30});
    game.Tap("ShopButton");
    EXPECT_FALSE(game.IsActive("ShopPanel/Sandbox"));
    game.Tap("bundle_feast/Buy");
    game.Tap("Notice/OK");
    game.Tap("ShopPanel/Close");
}

TEST_F(Shopper, BuysAMissingBoosterFromTheLevelWindow) {
    // `also` empties the booster's stock as the player is set up, and 7 gems are one short of its
    // price of 8. The first Buy therefore leads to the gem shop and the second one, after the
    // purchase, succeeds: 7 + 60 - 8 = 59.
    Arrive({.level = 30, .gems = 7, .also = [] { SavedInt("NoBurnCount").Set(0); }});
    game.Tap("PlayButton");
    game.Tap("LevelWindow/Waiter");
    EXPECT_TRUE(game.ShowsText("Opens at level 35, star 1"));

    game.Tap("LevelWindow/NoBurn");
    game.Tap("BoosterPurchase/Buy");
    Buy("gems_60/Buy");
    game.Tap("ShopPanel/Close");
    game.Tap("BoosterPurchase/Buy");
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    EXPECT_TRUE(engine::Assets::Load<ToggleableBooster>("boosters/no_burn").IsEnabled()) << "chosen as it was bought";
    EXPECT_EQ(SavedCount("Gem"), 7 + 60 - 8);
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), HasSubstr("Shop:Low:LevelMenu:NoBurn"));
}

TEST_F(Shopper, WhoLacksGemsInAKitchenIsOfferedABundle) {
    sandbox.SetRemoteValue("mainInfo", R"({"lowGemSpecial": true})");
    // With neither the booster nor a gem to pay for it, the first tap on UseBooster brings up the
    // bundle. The second spends 15 of the bundle's 400 gems, which leaves 385.
    Arrive({.level = 30, .gems = 0, .also = [] { SavedInt("AddTimeCount").Set(0); }});
    dev::PlayCustomLevel(game, lostOnTime);
    game.Tap("Fail/UseBooster");
    Buy("LowGemOffer/Buy");
    game.Tap("Fail/UseBooster");
    EXPECT_EQ(SavedCount("Gem"), 400 - 15);
}

TEST_F(Shopper, EndsTheEarlyOffersByBuyingOne) {
    Arrive({.level = 20, .hasOffersAhead = true});
    ASSERT_TRUE(Opens("SpecialOffer"));
    Buy("SpecialOffer/Buy");
    EXPECT_FALSE(game.IsActive("SpecialOfferButton"));
    EXPECT_TRUE(SequenceEnds());
    EXPECT_EQ(SavedCount("Gem"), 100 + 120);
    EXPECT_EQ(SavedCount("Coin"), 1000 + 1500);

    // The game was closed by SavedCount and starts again 25 hours later, when a different offer
    // has taken the place of the early ones.
    ComeBackAfter(25);
    ASSERT_TRUE(Opens("SpecialOffer"));
    EXPECT_TRUE(game.ShowsText("Chef's Special"));
}

TEST_F(Shopper, SeesOffersCountDownAcrossRestartsAndExpire) {
    Arrive({.level = 30, .hasOffersAhead = true});
    ASSERT_TRUE(Opens("SpecialOffer"));
    game.Tap("SpecialOffer/Close");
    ASSERT_TRUE(Opens("CharacterOffer"));
    game.Back();
    EXPECT_TRUE(SequenceEnds());
    RevisitMap();
    EXPECT_FALSE(Opens("SpecialOffer", 2)) << "once a run";

    // After 20.5 hours the first offer has 3.5 of its 24 hours left and the character offer 51.5
    // of its 72, that is 2 days and 3.5 hours. The labels show a minute less because some seconds
    // have been played.
    ComeBackAfter(20.5);
    ASSERT_TRUE(Opens("SpecialOffer"));
    EXPECT_TRUE(game.ShowsText("Starter Pack"));
    EXPECT_THAT(TextOf("SpecialOfferButton/Time/Label"), StartsWith("3:29:"));
    EXPECT_THAT(TextOf("CharacterOfferButton/Time/Label"), StartsWith("2:03:29:"));

    // Each window closes as its time ends, and the sequence goes on.
    game.ShiftClock(TimeSpan::FromHours(4));
    ASSERT_TRUE(Opens("CharacterOffer"));
    EXPECT_FALSE(game.IsActive("SpecialOfferButton"));
    // The last shift left the character offer 47.5 hours, so 47.75 more end it too.
    game.ShiftClock(TimeSpan::FromHours(47.75));
    EXPECT_TRUE(SequenceEnds());
    EXPECT_FALSE(game.IsActive("CharacterOfferButton"));

    ComeBackAfter(0);
    ASSERT_TRUE(Opens("SpecialOffer"));
    EXPECT_TRUE(game.ShowsText("Apprentice Pack"));
    // This pack took over after the four-hour shift. With 47.75 hours gone since, a quarter of an
    // hour left fits a run of 48 hours.
    EXPECT_THAT(TextOf("SpecialOfferButton/Time/Label"), StartsWith("0:14:"));
    EXPECT_FALSE(game.IsActive("CharacterOfferButton"));
}

TEST_F(Shopper, MeetsABoughtCharacterInTheKitchen) {
    Arrive({.level = 30, .hasOffersAhead = true});
    game.Tap("SpecialOffer/Close");
    game.Tap("CharacterOffer/Close");
    game.Tap("CharacterOfferButton");
    EXPECT_EQ(Named("CharacterOffer").GetAllInChildren<engine::SkeletonGraphic>().size(), 2u);

    // Another product, settled late, leaves the offer alone.
    Monetization::Shopping::ShoppingManager::PurchaseSucceeded().Raise("gems_60");
    game.Tap("Notice/OK");
    Buy("CharacterOffer/Buy");
    EXPECT_FALSE(WindowController::IsWindowOpen());
    EXPECT_FALSE(game.IsActive("CharacterOfferButton"));

    ComeBackAfter(1);
    EXPECT_THAT(PrefStringArray("tovoPackDone_string").Get(), testing::ElementsAre("character_TK_1"));
    // Short gaps and little patience keep the customers changing, so that one with a bought skin
    // should turn up within the 60 seconds allowed below.
    dev::PlayCustomLevel(game, "time=200 coins=900 gap=1-1 patience=2 | 0");
    const auto hasRoyaltyCome = [] {
        return std::ranges::any_of(Named("LevelManager").GetAllInChildren<engine::SkeletonGraphic>(), [](auto* figure) {
            return figure->Skin() == "sultan" || figure->Skin() == "queen";
        });
    };
    EXPECT_TRUE(game.WaitUntil(hasRoyaltyCome, 60));
}

TEST_F(Shopper, IsOfferedTheRescueThatIsOutOfStock) {
    Arrive({.level = 14, .hasOffersAhead = true});
    // Plays a level to its loss and returns with the Fail window ready for taps, which is when a
    // pack could open over it.
    const auto failLevel = [&] {
        dev::PlayCustomLevel(game, lostOnTime);
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Fail/GiveUp"); }));
    };
    auto& addTime = engine::Assets::Load<Booster>("boosters/add_time");
    // The booster is still in stock, so neither the pack nor its button may appear.
    failLevel();
    EXPECT_FALSE(Opens("FailPack", 2));
    EXPECT_FALSE(game.IsActive("PackButton"));

    addTime.SetCount(0);
    failLevel();
    ASSERT_TRUE(Opens("FailPack", 2));
    game.ShiftClock(TimeSpan::FromHours(1.5));
    failLevel();
    EXPECT_FALSE(Opens("FailPack", 2)) << "it opens by itself only once";
    game.Tap("PackButton");
    // The pack lasts 24 hours from its first opening: 1.5 hours later 22.5 are left, less the
    // seconds played.
    EXPECT_TRUE(game.ShowsText("22:29:"));
    Buy("FailPack/Buy");
    EXPECT_FALSE(game.IsActive("PackButton"));
    game.Tap("Fail/UseBooster");
    // The pack brings 10 and one has just been used. At the end of the test none is used after the
    // second pack, so there it is 10.
    EXPECT_EQ(addTime.Count(), 9);

    // Once bought, it may come again.
    addTime.SetCount(0);
    failLevel();
    ASSERT_TRUE(Opens("FailPack", 2));
    Buy("FailPack/Buy");
    EXPECT_EQ(SavedCount("AddTime"), 10);
}

TEST_F(Shopper, HearsNoMoreOfARescuePackThatHasExpired) {
    Arrive({.level = 14, .hasOffersAhead = true, .also = [] { SavedInt("AddTimeCount").Set(0); }});
    dev::PlayCustomLevel(game, lostOnTime);
    ASSERT_TRUE(Opens("FailPack", 10));
    // The whole 24 hours pass with the window open, so it has to close by itself. The next loss
    // must not bring the pack back, though the booster is still out of stock.
    game.ShiftClock(TimeSpan::FromHours(24));
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("FailPack/Content"));
    dev::PlayCustomLevel(game, lostOnTime);
    EXPECT_FALSE(Opens("FailPack", 10));
    EXPECT_FALSE(game.IsActive("PackButton"));
}

TEST_F(Shopper, WatchesAdsForFreeGemsUpToTheDailyLimit) {
    // No spacing between ads, so the limit of 2 is all that can take the button away.
    sandbox.SetRemoteValue("ads", R"({"gemAdLimit": 2, "spacing": 0})");
    Arrive();
    RevisitMap();
    for (int ad = 0; ad < 2; ++ad) {
        WaitForAd();
        game.Tap("FreeGemsButton");
        WatchAd();
        game.Tap("AdReward/Claim");
    }
    EXPECT_FALSE(game.IsActive("FreeGemsButton"));
    // The day changes while the game is running, and the button has to return without the map
    // being loaded again.
    game.ShiftClock(TimeSpan::FromDays(1));
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsActive("FreeGemsButton"); }));
    EXPECT_EQ(SavedCount("Gem"), 100 + 2 * 2);
}

TEST_F(Shopper, SeesTheFreeGemsButtonAgainOnceTheNextAdHasLoadedHoweverSoonTheFirstWasWatched) {
    sandbox.SetRemoteValue("ads", R"({"gemAdLimit": 2, "spacing": 0})");
    Arrive();
    WaitForAd();
    RevisitMap();
    // Watched between the map's first looks at the button, the ad ends after the last of them.
    game.Wait(3);
    game.Tap("FreeGemsButton");
    WatchAd();
    game.Tap("AdReward/Claim");
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsActive("FreeGemsButton"); }, 30));
    EXPECT_EQ(SavedCount("Gem"), 100 + 2);
}

TEST_F(Shopper, WatchesTwoVideosAnHourForFreeGemsCountingFromTheFirst) {
    // The daily limit of 5 lies above the three ads watched here, so what empties the button is
    // the limit of two an hour.
    sandbox.SetRemoteValue("ads", R"({"gemAdLimit": 5, "spacing": 0})");
    Arrive();
    RevisitMap();
    const auto shown = [&](std::string_view path) -> auto& {
        return Named<engine::Text>("FreeGemsButton/" + std::string(path));
    };
    const auto watch = [&] {
        WaitForAd();
        game.Tap("FreeGemsButton");
        WatchAd();
        game.Tap("AdReward/Claim");
    };
    EXPECT_EQ(shown("Views/Label").GetText(), "2");
    watch();
    game.ShiftClock(TimeSpan::FromMinutes(20));
    watch();
    game.Step(2);
    EXPECT_EQ(shown("Views/Label").GetText(), "0");
    EXPECT_FALSE(game.IsActive("FreeGemsButton/Time/Label"));
    // The hour runs from the first video: 60 - 20 leaves 40 minutes, less some seconds. Counted
    // from the second it would show 59.
    EXPECT_THAT(shown("Time/Refill").GetText(), StartsWith("0 : 39 : "));

    ComeBackAfter(0.5);
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsActive("FreeGemsButton/Time/Refill"); }));
    // The half hour away counts as well, which takes the wait from 39 minutes to 9.
    EXPECT_THAT(shown("Time/Refill").GetText(), StartsWith("0 : 9 : "));
    game.Tap("FreeGemsButton");
    game.Wait(2);
    EXPECT_FALSE(game.IsActive("HouseAd/Content"));

    // This completes the hour since the first video. Both views come back together, although the
    // second video is just 40 minutes old.
    game.ShiftClock(TimeSpan::FromMinutes(10));
    game.Step(2);
    EXPECT_EQ(shown("Views/Label").GetText(), "2");
    EXPECT_TRUE(game.IsActive("FreeGemsButton/Time/Label"));
    watch();
    EXPECT_EQ(SavedCount("Gem"), 100 + 3 * 2);
}

TEST_F(Shopper, IsSometimesOfferedAnAdAfterTheShopOrALoss) {
    Arrive();
    WaitForAd();
    int offers = 0;
    for (int visit = 0; visit < 30; ++visit) {
        game.Tap("ShopButton");
        game.Tap("ShopPanel/Close");
        if (!Opens("AdOffer", 1)) continue;
        ++offers;
        EXPECT_TRUE(game.ShowsText("Free Gems"));
        game.Tap("AdOffer/Close");
    }
    // The offer comes by chance, so anything from 10 to 26 times in 30 visits passes.
    EXPECT_NEAR(offers, 18, 8);

    // Tries up to six visits to the map, since one visit without an offer proves little. It
    // returns as soon as the offer opens and leaves it open for the caller to tap.
    const auto isOfferedAfter = [&](LevelResultManager::ResultState result) {
        for (int visit = 0; visit < 6; ++visit) {
            LevelResultManager::SetLastResult(result);
            RevisitMap();
            if (Opens("AdOffer", 1)) return true;
        }
        return false;
    };
    EXPECT_FALSE(isOfferedAfter(LevelResultManager::ResultState::Win));
    CurrentWorld::Instance().SetWorldType(CurrentWorld::WorldTypeEnum::JuiceParty);
    EXPECT_FALSE(isOfferedAfter(LevelResultManager::ResultState::Lose)) << "that loss was not the party's";
    CurrentWorld::Instance().SetWorldType(CurrentWorld::WorldTypeEnum::Default);
    ASSERT_TRUE(isOfferedAfter(LevelResultManager::ResultState::Lose));
    game.Tap("AdOffer/Watch");
    WatchAd();
    game.Tap("AdReward/Claim");
    // The offer after a loss pays 100 coins, and the offers that were closed unwatched added none.
    EXPECT_EQ(SavedCount("Coin"), 1000 + 100);
}

}  // namespace
