/*
 * Tests the arithmetic and the limits of balances, boosters, energy, cupcakes, prices, chests and
 * customer packs. A test changes shared assets, such as a balance or the remote values, calls the
 * game's code and reads the same assets back. Waits are passed by shifting the game's clock.
 * Unless a test sets another period, the energy figures rest on a full stock of five points, each
 * taking 20 minutes to return.
 */
#include <climits>

#include "belko_assets/events/game_event.hpp"
#include "engine/data/content.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/windows/notice.hpp"
#include "gamedata/chest/chest.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/customers/customer_database.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/notification_record.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using engine::TimeSpan;
using testing::HasSubstr;

class Economy : public SceneTest {
protected:
    Economy() { SetEnergyPeriod(20); }

    static void SetEnergyPeriod(int minutes) {
        Assets::Load<Energy_Remote>("remote/energy").SetData({.recoveringCoolDown = minutes, .refillCost = 10});
    }
    /// Counts how often an event is raised from now on.
    const int& Raises(std::string_view event) {
        // Entries of a map stay in place when others are added, so the callback and the caller can
        // both hold on to this count.
        int& count = raises[std::string(event)];
        Assets::Load<GameEvent>(event).Register(this, [&count] { ++count; });
        return count;
    }

    std::map<std::string, int> raises;
    Currency& gems = Assets::Load<Currency>("economy/gem");
    Currency& coins = Assets::Load<Currency>("economy/coin");
    Energy& energy = Energy::Instance();
};

TEST_F(Economy, OnlyCoinsGainedCountTowardsTheLifetimeTotal) {
    int announcements = 0;
    coins.OnCountChanged.Add(this, [&] { ++announcements; });
    coins.Add(10, false);
    EXPECT_EQ(announcements, 0);
    coins.Add(-4);
    coins.Sub(20);
    gems.Add(7);
    EXPECT_EQ(announcements, 2);
    // 10 - 4 - 20 is -14, so a balance may fall below zero. The total at the end of the text below
    // keeps the 10 that were gained, untouched by the losses and by the gems.
    EXPECT_EQ(coins.Count(), -14);
    EXPECT_THAT(CurrencyProvider::Instance().ResourceInfo_Boosters(), testing::EndsWith("_LTC.10"));

    // Comes on top of the 7 just added, so a plain sum would overflow. The balance has to stop at
    // the top of its range.
    gems.Add(INT_MAX);
    EXPECT_EQ(gems.Count(), INT_MAX);
}

TEST_F(Economy, RemoteValuesCannotPointOutsideThePictures) {
    const auto& sprites = CurrencySpriteProvider::Instance();
    EXPECT_EQ(sprites.GetCurrencySprite(CurrencyType::SecondChance)->name, "boosters/second_chance");
    // A type outside the list has no picture, whereas the index of a gem or coin picture is
    // brought to the nearest end: 99 gives number 5, and -1 gives number 0.
    EXPECT_FALSE(sprites.GetCurrencySprite(CurrencyType(99)));
    EXPECT_FALSE(sprites.GetCurrencyHQSprite(CurrencyType(-1)));
    EXPECT_EQ(sprites.GetGemCurrencySprite(99)->name, "boosters/gems_5");
    EXPECT_EQ(sprites.GetCoinCurrencySprite(-1)->name, "boosters/coins_0");
}

TEST_F(Economy, ABoosterWhoseUsesAreAtTheTopOfTheirRangeStaysThere) {
    auto& booster = Assets::Load<ToggleableBooster>("boosters/no_burn");
    booster.SetIsLocked(false);
    booster.SetCount(1);
    booster.SetUseCount(INT_MAX);
    booster.Enable();
    // This is the step that counts a use, and one more than INT_MAX would overflow.
    booster.OnLevelLoaded();
    EXPECT_EQ(booster.UseCount(), INT_MAX);
}

TEST_F(Economy, AToggledBoosterCostsOneHoweverOftenItIsSwitchedOn) {
    auto& booster = Assets::Load<ToggleableBooster>("boosters/no_burn");
    booster.SetCount(2);
    booster.Enable();
    EXPECT_EQ(booster.Count(), 2) << "it is still locked";

    booster.SetIsLocked(false);
    booster.Enable();
    booster.Enable();
    EXPECT_TRUE(booster.IsEnabled());
    EXPECT_EQ(booster.Count(), 1);
    EXPECT_EQ(booster.UseCount(), 0) << "not before its level has loaded";
    booster.OnLevelLoaded();
    EXPECT_EQ(booster.UseCount(), 1);
    EXPECT_EQ(Assets::Load<Achievement>("achievements/no_burn").Count(), 1);

    // Switching off with true gives the booster back, from 1 to 2. The second call finds it off
    // already and must not give another, which would make 3.
    booster.Disable(true);
    booster.Disable(true);
    EXPECT_FALSE(booster.IsEnabled());
    EXPECT_EQ(booster.Count(), 2);
}

TEST_F(Economy, PuddingIsSpentOnlyWhenSomebodyTookIt) {
    auto& pudding = Assets::Load<ConsumableBooster>("boosters/pudding");
    pudding.SetIsLocked(false);
    pudding.SetCount(1);
    int offers = 0;
    pudding.BoosterToggledEvent.Add(this, [&] { ++offers; });

    pudding.Enable();
    EXPECT_EQ(pudding.Count(), 1);
    // Enabling only offers the pudding. This event is what spends it, so the next Enable finds
    // none left and makes no second offer.
    Assets::Load<GameEvent>("boosters/pudding_consumed").Raise();
    pudding.Enable();
    EXPECT_EQ(pudding.Count(), 0);
    EXPECT_EQ(offers, 1);
}

TEST_F(Economy, EnergyRunsOutAndComesBackAPointAPeriod) {
    const int& windows = Raises("economy/open_energy_window");
    for (int left = 4; left >= 0; --left) {
        EXPECT_TRUE(energy.Use());
        EXPECT_EQ(energy.Count(), left);
    }
    EXPECT_FALSE(energy.Use());
    EXPECT_EQ(windows, 1);

    // Three whole periods of 20 minutes fit into 69:49.5, so three points are back. The fourth is
    // due at 80 minutes, 10:10.5 away, which is given in whole seconds. All five need 100 minutes,
    // which is 30:10.5 away, and the date expected below lies about five seconds before that.
    game.ShiftClock(TimeSpan::FromSeconds(69 * 60 + 49.5));
    EXPECT_EQ(energy.Count(), 3);
    EXPECT_EQ(energy.SecondsToNextPoint(), 10 * 60 + 10);
    EXPECT_NEAR((energy.CalculateEnergyTime().date - engine::DateTime::Now()).TotalSeconds(), 30 * 60 + 5, 1);
}

TEST_F(Economy, EnergyStaysInItsRangeWhateverThePeriodAndAStoredEndSay) {
    SavedDate("EnergyRecoveryEndTime").Set(engine::DateTime::Now().AddDays(1));
    // A day is far more than the 100 minutes that five points need. The wait is cut down to those,
    // so 19.9 minutes are left after the shift of 80.1.
    EXPECT_EQ(energy.Count(), 0);
    game.ShiftClock(TimeSpan::FromMinutes(80.1));

    // Just under twenty minutes are left.
    for (auto [period, count] : {std::pair{10, 3}, {1, 0}, {0, 0}, {-5, 0}, {INT_MAX, 4}}) {
        // Each period that is still wholly or partly ahead costs a point. The 19.9 minutes touch
        // two periods of 10, which leaves 3 of 5 points, but twenty periods of 1, which leaves
        // none. A period of zero or less must give 0 instead of a division by zero, and within a
        // huge one the time left costs a single point.
        SetEnergyPeriod(period);
        EXPECT_EQ(energy.Count(), count) << period;
    }
}

class MovedClock : public Economy {
protected:
    /// Energy, unlimited energy's time left, and the cupcakes' wait.
    std::string Held() const {
        return fmt::format("{}, {}, {}", energy.Count(), energy.IsUnlimited() ? energy.UnlimitedTime().GetText() : "-",
                           cupcakes.CoolDown().IsCoolingDown() ? cupcakes.CoolDown().GetText() : "ready");
    }

    MainMenuCupcake& cupcakes = Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
};

TEST_F(MovedClock, StartsNoCountdownThatHasNeverRun) {
    game.ShiftClock(TimeSpan::FromMinutes(-30));
    EXPECT_EQ(Held(), "5, -, ready");
    game.ShiftClock(TimeSpan::FromDays(-2));
    EXPECT_EQ(Held(), "5, -, ready");
    // Use succeeds under unlimited energy as well, without taking a point. Only the count of 4
    // shows that moving the clock back has not started it.
    EXPECT_TRUE(energy.Use());
    EXPECT_EQ(energy.Count(), 4) << "a level costs energy again";
}

// A point refills in 20 minutes, and a batch of cupcakes in 240.
TEST_F(MovedClock, GivesWhatThatMuchWaitingWouldAndTakesNothingBack) {
    const auto spend = [&](int points) {
        // The number is copied, because this function runs only later, in the loop over the cases,
        // when spend has long returned.
        return [&, points] {
            for (int point = 0; point < points; ++point) energy.Use();
        };
    };
    const auto minutes = [](double count) { return TimeSpan::FromMinutes(count); };
    const auto days = [](double count) { return TimeSpan::FromDays(count); };
    const auto unlimited = [&](int minutes) { return [&, minutes] { energy.StartUnlimitedEnergy(minutes); }; };
    const auto collect = [&] { cupcakes.CollectRemainder(); };
    // The moves are made in order, and held is what shows after the last. Time gained by going
    // back does not count as waiting: with three points spent, 30 minutes back and forth leave 2,
    // while forth and back leave 3, since the first move completed one period. A countdown never
    // shows more than its full length, so an hour of unlimited energy reads 59:59 even two days
    // back.
    const struct Case {
        const char* what;
        std::function<void()> play;
        std::vector<TimeSpan> moves;
        const char* held;
    } cases[] = {
        {"a point spent, back by minutes", spend(1), {minutes(-30)}, "4, -, ready"},
        {"three spent, back by days", spend(3), {days(-2)}, "2, -, ready"},
        {"refilled, back by minutes", spend(1), {minutes(25), minutes(-30)}, "5, -, ready"},
        {"refilled, back by days", spend(5), {days(1), days(-3)}, "5, -, ready"},
        {"forward by minutes", spend(3), {minutes(30)}, "3, -, ready"},
        {"forward by days", spend(3), {days(1)}, "5, -, ready"},
        {"forward, then back by as much", spend(3), {minutes(30), minutes(-30)}, "3, -, ready"},
        {"back, then forward by as much", spend(3), {minutes(-30), minutes(30)}, "2, -, ready"},
        {"unlimited, back by minutes", unlimited(60), {minutes(-30)}, "5, 59:59, ready"},
        {"unlimited, back by days", unlimited(60), {days(-2)}, "5, 59:59, ready"},
        {"unlimited, back and forward by minutes", unlimited(60), {minutes(-45), minutes(45)}, "5, 59:59, ready"},
        {"unlimited, forward by minutes", unlimited(60), {minutes(30)}, "5, 29:59, ready"},
        {"unlimited ended, back by minutes", unlimited(10), {minutes(15), minutes(-30)}, "5, -, ready"},
        {"unlimited ended, back by days", unlimited(10), {days(1), days(-3)}, "5, -, ready"},
        {"cupcakes collected, back by days", collect, {days(-1)}, "5, -, 03:59:59"},
        {"cupcakes collected, forward by their wait", collect, {minutes(240)}, "5, -, ready"},
        {"cupcakes ready, back by minutes", collect, {minutes(241), minutes(-30)}, "5, -, ready"},
        {"cupcakes ready, back by days", collect, {days(1), days(-2)}, "5, -, ready"},
    };
    for (const Case& test : cases) {
        // Long enough for whatever the case before has left running to end.
        game.ShiftClock(TimeSpan::FromDays(30));
        // The cases share one game, so one that starts with something still running would prove
        // nothing. The assertion ends the whole test there.
        ASSERT_EQ(Held(), "5, -, ready");
        cupcakes.Cupcake().SetCount(0);
        test.play();
        // Looked at after each move, as the map's counters are every second.
        std::string held;
        for (const TimeSpan move : test.moves) {
            game.ShiftClock(move);
            held = Held();
        }
        EXPECT_EQ(held, test.held) << test.what;
    }
}

TEST_F(MovedClock, DoesNotPayAgainForAWaitThatAClockAheadHasPaid) {
    for (int point = 0; point < 3; ++point) energy.Use();
    game.ShiftClock(TimeSpan::FromHours(1));
    EXPECT_EQ(energy.Count(), 5);
    game.ShiftClock(TimeSpan::FromHours(-1));
    EXPECT_EQ(energy.Count(), 5) << "what was earned stays";

    energy.Use();
    // The clock has already been an hour ahead. Twenty minutes on, it is still forty short of that
    // mark, so no point is paid and a whole period shows, as 19:59. The sixty minutes further down
    // take it twenty past the mark, which is one period, and the point returns.
    game.ShiftClock(TimeSpan::FromMinutes(20));
    EXPECT_EQ(energy.Count(), 4) << "the hour that the clock ran ahead has been paid already";
    EXPECT_EQ(energy.RecoveringTime().GetText(), "19:59");
    game.ShiftClock(TimeSpan::FromMinutes(60));
    EXPECT_EQ(energy.Count(), 5);
}

TEST_F(Economy, ARefillTakesGemsOnlyWhenItGivesSomething) {
    const int& shops = Raises("economy/open_shop_panel");
    const auto& notices = Assets::Load<NoticeTextManager>("notices/manager");
    gems.SetCount(19);
    energy.Refill();
    EXPECT_THAT(notices.Text(), HasSubstr("already full"));

    // Of 19 gems the first refill takes 10 and fills the energy to 5. The second round finds only
    // 9, so the energy stays at 4, the gems stay at 9 and the shop opens instead.
    for (const int energyAfter : {5, 4}) {
        energy.Use();
        energy.Refill();
        EXPECT_EQ(energy.Count(), energyAfter);
        EXPECT_EQ(gems.Count(), 9);
    }
    EXPECT_EQ(shops, 1);

    // Four points are in stock, yet unlimited energy counts as full, so a refill has nothing to
    // give and says so.
    energy.StartUnlimitedEnergy(5);
    EXPECT_TRUE(energy.Use());
    EXPECT_TRUE(energy.IsMax());
    energy.Refill();
    EXPECT_THAT(notices.Text(), HasSubstr("unlimited"));
}

TEST_F(Economy, SpendingRefusesANegativePrice) {
    auto& spending = InternalShoppingHelper::Instance();
    gems.SetCount(5);
    int bought = 0;
    std::vector<bool> answers;
    // Taking away a negative price would add gems, and INT_MIN has no positive counterpart in an
    // int. Zero is the edge that must still pass.
    for (const int price : {-10, INT_MIN, 0}) {
        // This form calls back only when the purchase goes through, the one below in either case,
        // with the answer. Hence one purchase but three answers.
        spending.Purchase(price, [&] { ++bought; }, "Test");
        spending.Purchase(price, [&](bool isPaid) { answers.push_back(isPaid); });
    }
    EXPECT_EQ(gems.Count(), 5);
    EXPECT_EQ(bought, 1) << "only the free one";
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(Economy, UnlimitedEnergyIsBoughtOnlyIfTheCatalogueSellsIt) {
    struct EmptyStore : engine::DataAsset, IProductSeller {
        const Monetization::Shopping::Product* FindProductOfType(const std::string&) const override { return nullptr; }
        void Purchase(const Monetization::Shopping::Product&) override { ADD_FAILURE() << "there is nothing to buy"; }
    };
    // The field is found by its name and the cast is unchecked, so both the name and the type here
    // must match the field as Energy declares it.
    auto& seller =
        *static_cast<engine::Asset<IProductSeller>*>(engine::Schema(energy).FindField("shoppingHelper")->value);
    seller = Assets::Create<EmptyStore>();
    // With no product found the purchase has to end there. Going on to the store fails the test,
    // and so does any unlimited time given for nothing.
    energy.BuyUnlimitedEnergy();
    EXPECT_FALSE(energy.IsUnlimited());
}

// The hours appear from 3600 seconds on and do not roll over into days: 25 hours and 61 seconds
// read 25:01:01.
TEST(Countdowns, ShowAllOfTheirHours) {
    for (auto [seconds, text] :
         {std::pair{0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {25 * 3600 + 61, "25:01:01"}})
        EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(Economy, ChestsGrowWithTheLevelUpToTheirLimit) {
    const struct {
        float perLevel;
        int level, gems;
    } cases[] = {{0.5f, 7, 13}, {0.5f, 15, 17}, {0.5f, 200, 50}, {0.7f, 30, 31}, {1e30f, 7, 50}};
    // The reward is 10 plus the level's share with the fraction dropped: 10 + 0.5 * 7 is 13.5 and
    // gives 13. At 0.7f the product with 30 reaches 21 only when rounded to a float; in double it
    // stays just below, and the chest would hold 30. The share of 7e30 fits no int, so the limit
    // of 50 must apply before the conversion.
    for (auto [perLevel, level, gems] : cases) {
        Assets::Load<Chest_Remote>("remote/chest")
            .SetData({.minReward = 10, .rewardPerLevel = perLevel, .maxReward = 50});
        PlayerInfo::SetLevelIndex(level);
        EXPECT_EQ(Assets::Load<Chest>("player/chest").GetRewardCount(), gems) << perLevel << " at " << level;
    }
}

TEST_F(Economy, TheCupcakeStorageCostsMoreWithEachUpgradeAndStopsAtItsLargest) {
    Assets::Load<Cupcake_Remote>("remote/cupcake")
        .SetData({.maxStorageCapacity = 35, .baseStorageUpgradeCost = 10, .additionalStorageUpgradeCost = 5});
    auto& storage = Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
    // The step between prices grows by 5 each time: 10, then 15 more, 20 more and 25 more. Four
    // upgrades reach the capacity of 35, so the fifth takes nothing. The gems are set back to 500
    // each round, so the difference is that round's price alone.
    for (const int cost : {10, 25, 45, 70, 0}) {
        gems.SetCount(500);
        storage.UpgradeStorage();
        EXPECT_EQ(500 - gems.Count(), cost);
    }
    EXPECT_EQ(storage.StorageCapacity(), 35);
}

class CustomerPacks : public SceneTest {
protected:
    // Puts the given packs in the free list, beside one pack for sale that holds only the queen.
    // Doubled braces in the text become single ones, and the lone pair takes the packs. The
    // content is added before the database in it is loaded by its path.
    static CustomerDatabase& LoadPacks(std::string_view freePacks) {
        engine::Content::AddFile("assets/crowd", fmt::format(R"(
database: {{CustomerDatabase: {{customerList_free: {{customerDatas: [{}]}}, customerList_purchasable: for_sale}}}}
for_sale: {{CustomerList: [{{name: Royal, isFree: false, customerDatas: customers/queen}}]}})",
                                                             freePacks));
        return Assets::Load<CustomerDatabase>("crowd/database");
    }
    // The set sorts the names and keeps repeats, so a test can say how often each customer came
    // without knowing the order of the random draw.
    static std::multiset<std::string> Draw(CustomerDatabase& database, int count) {
        std::multiset<std::string> names;
        while (count-- > 0) names.insert(database.GetRandomCustomerData().Name());
        return names;
    }
};

TEST_F(CustomerPacks, TakeTurnsWhileTheyAreOwned) {
    auto& database = LoadPacks("[A, customers/mina], [B, customers/sami]");
    // Two owned packs share four draws evenly, whichever begins, and the queen stays away until
    // her pack is bought. From then on, three draws bring each of the three packs once. The odd
    // spelling of the name shows that the search ignores case.
    EXPECT_THAT(Draw(database, 4), testing::ElementsAre("mina", "mina", "sami", "sami"));
    Assets::Load<CustomerList>("crowd/for_sale").FindCustomer("rOYAL")->Purchased();
    EXPECT_THAT(Draw(database, 3), testing::ElementsAre("mina", "queen", "sami"));
}

TEST_F(CustomerPacks, FallBackOnAnyLookWhenNoOwnedPackHasOne) {
    // The one free pack is empty and the queen's has not been bought. Hers is still the only look
    // in the database, so she is drawn rather than nobody.
    EXPECT_THAT(Draw(LoadPacks("{name: Empty}"), 2), testing::ElementsAre("queen", "queen"));
}

}  // namespace
