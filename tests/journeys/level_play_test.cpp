/*
 * Plays short custom levels and checks the rules of play themselves: goals, limits, boosters and
 * pausing. The fixture boots to the map at level 15 in its constructor, so a test only has to
 * stock its boosters and start a level from a rules string. Its helpers look up the score, the
 * fail popup and the grill at each call, and so follow the level that is running. Cooking, serving
 * and pausing go through taps, while results are read from the game's objects.
 */
#include <algorithm>

#include "dev/driver/custom_level.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/popups/fail_menu.hpp"
#include "kitchen/score/score_manager.hpp"
#include "kitchen/stations/bake_place.hpp"
#include "support/game_test.hpp"

namespace {

using Prompt = IFailMenu::PromptType;
using GrillState = BakePlace::State;

/// Dish 0 of the burger grill is a plain burger, and dish 1 is juice.
class InTheKitchen : public GameTest {
protected:
    InTheKitchen() {
        game.SetUpPlayer({.level = 15});
        game.Boot();
        game.WaitForScene();
    }

    void Play(std::string_view rules) { dev::PlayCustomLevel(game, rules); }
    static ScoreManager& Score() { return LevelManager::Current().MyScoreManager(); }
    // Tests ask for the popup while it is still hidden, so it is looked up before it opens; a
    // kitchen must already be loaded.
    static FailMenu& Fail() { return *engine::FindFirst<FailMenu>(true); }
    static GrillState Grill() { return Named<BakePlace>("Grill/Place1").MyState(); }

    // Sets the count outright, whatever was there before. The returned reference lets a test read
    // later how much is left.
    static Booster& Stock(const std::string& name, int count) {
        auto& booster = engine::Assets::Load<Booster>("boosters/" + name);
        booster.SetIsLocked(false);
        booster.SetCount(count);
        return booster;
    }

    /// The most impatient comes first.
    std::vector<Customer*> AwaitCustomers(std::size_t count) {
        // Filled anew at each poll, so nobody is listed twice and those who left drop out. The
        // list can be longer than asked for, and after a timeout it is shorter, since EXPECT does
        // not stop the test.
        std::vector<Customer*> waiting;
        EXPECT_TRUE(game.WaitUntil([&] {
            waiting.clear();
            for (auto& customer : LevelManager::Current().Customers())
                if (customer->IsWaiting()) waiting.push_back(customer.Get());
            return waiting.size() >= count;
        }));
        std::ranges::sort(waiting, {}, &Customer::TimerRemainingTime);
        return waiting;
    }

    void MakeBurger() {
        game.Tap("PattyTub");
        game.Tap("BunTub");
        EXPECT_TRUE(game.WaitUntil([] { return Grill() == GrillState::baked; }));
        game.Tap("Grill/Place1");
    }

    // The 2 seconds at the end are part of what the combo test counts on, so changing them shifts
    // its limits.
    void ServeBurger() {
        MakeBurger();
        AwaitCustomers(1);
        game.Tap("Board/Place1");
        game.Wait(2);
    }

    void SwitchOnInThePause(std::string_view toggle) {
        game.Tap("PauseButton");
        game.Tap(toggle);
        game.Back();
        // Play does not resume in the same moment as the key press, so the next tap on the kitchen
        // has to wait for it.
        ASSERT_TRUE(game.WaitUntil([] { return LevelManager::Current().IsPlaying(); }));
    }
};

TEST_F(InTheKitchen, EveryKindOfGoalCanBeWon) {
    int wins = 0;
    LevelManager::Win().Add(this, [&] { ++wins; });
    for (const char* rules : {"customers=2 dishes=2", "customers=2 likes=4", "time=30 coins=10"}) {
        wins = 0;
        // Pending coins pile up over the three levels, so each win is measured by the difference.
        const int coinsBefore = LevelResultManager::PendingCoins();
        Play(fmt::format("{} gap=3-3 patience=60 | 0", rules));
        ServeBurger();
        ServeBurger();
        // Two burgers meet each goal: 2 dishes, 4 likes or 10 coins. The wait of 40 outlasts the
        // timed level's 30 seconds.
        ASSERT_TRUE(game.WaitUntil([&] { return wins == 1; }, 40)) << rules;
        EXPECT_GT(Score().TotalCoinsEarned(), 0);
        EXPECT_EQ(LevelResultManager::PendingCoins() - coinsBefore, Score().TotalCoinsEarned()) << rules;
    }
}

TEST_F(InTheKitchen, EachLimitEndsTheLevelForItsOwnReason) {
    const auto idle = [] {};
    const auto burn = [this] { game.Tap("PattyTub"); };
    const auto trash = [this] {
        game.Tap("BunTub");
        game.Tap("Board/Place1");
        game.TryTap("Board/Place1");
    };
    // Each row pairs the rules with the one mistake that breaks them; the idle rows are lost by
    // waiting. Nothing is served, so the goal of 50 coins stays out of reach and no row can be
    // won.
    struct {
        const char* rules;
        std::function<void()> act;
        Prompt prompt;
    } cases[] = {
        {"time=10 patience=5", idle, Prompt::outOfTime},
        {"customers=2 patience=5", idle, Prompt::outOfCustomers},
        {"time=90 patience=60 noBurn", burn, Prompt::burned},
        {"time=90 patience=60 noTrash", trash, Prompt::trashed},
        {"time=90 patience=5 noUpsetCustomer", idle, Prompt::upsetCustomer},
    };
    for (auto& [rules, act, prompt] : cases) {
        Play(fmt::format("{} coins=50 gap=3-3 | 0", rules));
        act();
        ASSERT_TRUE(game.WaitUntil([] { return Fail().IsShown(); }, 30)) << rules;
        EXPECT_EQ(Fail().CurrentPromptType(), prompt) << rules;
    }
}

TEST_F(InTheKitchen, TreatsAreSpentOnlyOnSomeoneWhoCanTakeThem) {
    Booster &pudding = Stock("pudding", 2), &cupcake = Stock("cupcake", 2);
    Play("time=90 coins=50 gap=4-4 patience=30 | 0");
    game.Tap("PuddingButton/Unlocked");
    game.Tap("CupcakeButton/Unlocked");
    EXPECT_EQ(std::pair(pudding.Count(), cupcake.Count()), std::pair(2, 2)) << "nobody has come yet";

    const auto waiting = AwaitCustomers(2);
    game.Wait(1.5f);
    game.Tap("CupcakeButton/Unlocked");
    // The cupcake went to the most impatient customer alone and lifted them above the full
    // patience of 30, while the next one is still below it.
    EXPECT_GT(waiting[0]->TimerRemainingTime(), 30);
    EXPECT_LT(waiting[1]->TimerRemainingTime(), 30);

    game.Wait(1.1f);
    game.Tap("PuddingButton/Unlocked");
    for (Customer* customer : waiting) EXPECT_GT(customer->TimerRemainingTime(), 39);
    // Tapped again at once, when the customers have just been treated, so it must not be spent:
    // the stock goes from 2 to 1 and not to 0.
    game.Tap("PuddingButton/Unlocked");
    EXPECT_EQ(std::pair(pudding.Count(), cupcake.Count()), std::pair(1, 1));
}

TEST_F(InTheKitchen, BoostersChosenInThePauseWorkAtOnce) {
    for (const char* name : {"no_burn", "instant_cook", "waiter", "double_profit"}) Stock(name, 1);
    Play("time=200 coins=500 gap=3-3 patience=infinite | 0");
    ServeBurger();
    // Taken before any booster is on, as the measure for the doubled price later.
    const int usualBill = Score().CoinsEarned();

    SwitchOnInThePause("InstantCook");
    game.Tap("PattyTub");
    game.Wait(0.5f);
    EXPECT_EQ(Grill(), GrillState::baked);

    SwitchOnInThePause("NoBurn");
    // Long enough for a patty to burn without the booster.
    game.Wait(30);
    EXPECT_EQ(Grill(), GrillState::baked);

    SwitchOnInThePause("Waiter");
    SwitchOnInThePause("DoubleProfit");
    game.Tap("BunTub");
    game.Tap("Grill/Place1");
    game.Wait(3);
    // If the usual bill is 10, the total must now be 30, which leaves 20 for the second burger.
    // The tolerance of 1 allows for rounding.
    EXPECT_NEAR(Score().CoinsEarned() - usualBill, 2 * usualBill, 1) << "served without a tap, for twice the price";

    for (const char* sign : {"NoBurnOn", "InstantCookOn", "WaiterOn", "DoubleProfitOn"})
        EXPECT_TRUE(game.IsActive(sign)) << sign;
    EXPECT_FALSE(game.IsActive("EasyComboOn"));
}

TEST_F(InTheKitchen, ExtraCustomersCanTurnAFailureIntoAWin) {
    Booster& extraCustomers = Stock("add_customers", 1);
    Play("customers=4 dishes=3 gap=9-9 patience=8 | 0");
    // Nobody is served, so the level fails once the four customers have left; four gaps of 9 and a
    // patience of 8 make 44 seconds, well within the 90.
    game.Tap("Fail/UseBooster", 90);
    for (int customer = 0; customer < 3; ++customer) ServeBurger();
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("Win/Continue"); }, 30));
    EXPECT_EQ(extraCustomers.Count(), 0);
}

TEST_F(InTheKitchen, EasyCombosLeaveTimeToDawdle) {
    // Stock returns the base type, and the cast is not checked at run time, so the name must be
    // that of a booster that can be switched on.
    static_cast<ToggleableBooster&>(Stock("easy_combo", 1)).Enable();
    Play("time=200 coins=500 gap=3-3 patience=infinite | 0");
    EXPECT_TRUE(game.IsActive("EasyComboOn"));
    ServeBurger();
    game.Wait(1);
    EXPECT_EQ(Score().ComboCount(), 1) << "three seconds on, where two would end it";
    // With the 2 seconds in ServeBurger this makes 4.2 after serving, so the longer combo must end
    // somewhere between 3 and 4.2.
    game.Wait(1.2f);
    EXPECT_EQ(Score().ComboCount(), 0);
}

TEST_F(InTheKitchen, TheBackKeyPausesAndResumes) {
    Play("time=90 coins=50 gap=4-4 patience=30 | 0");
    game.Wait(1.1f);  // the first second cannot be paused
    game.Back();
    game.Wait(1);
    EXPECT_EQ(LevelManager::Current().MyLevelState(), LevelManager::LevelState::paused);
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(LevelManager::Current().IsPlaying());
}

}  // namespace
