/*
 * Plays whole levels and checks their clock, their flow of customers and how they end. A level
 * line passed to Play sets limit, goal, pace and patience; the tests then serve, wait, pause or
 * raise the events of a broken rule. The LevelEnd tests read two records: `endings`, which starts
 * afresh with each Play and notes popups and prompts, and the fixture's `wins` and `losses`, which
 * add up over several levels. A prompt leaves the attempt undecided, and it is booked only by a
 * win, by giving up or by leaving.
 */
#include "gamedata/loading/loading_canvas.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "kitchen/stations/bake_place.hpp"
#include "stage_test.hpp"

using testing::ElementsAre;

using LevelPlay = StageTest;
using LevelEnd = StageTest;

TEST_F(LevelPlay, OnlyALongWaitForTheFirstCustomerIsCutShort) {
    // Gaps up to 4 seconds are kept for the first customer, 4.5 is cut to 4 and 6 to 5. The second
    // customer waits the whole gap again: with 6 seconds they come at 5 and 11.
    struct {
        float gap, firstWait;
    } cases[] = {{3, 3}, {4, 4}, {4.5f, 4}, {6, 5}};
    const auto sent = [] {
        return std::ranges::count_if(Manager().Customers(),
                                     [](auto& customer) { return customer->Owner().IsActive(); });
    };
    for (auto [gap, firstWait] : cases) {
        // The gap has equal ends, which makes the moments predictable. The patience of 50 outlasts
        // it, so the first customer is still there to be counted with the second.
        Play(fmt::format("time=60 coins=10 gap={0}-{0} patience=50 | 0", gap));
        const double start = engine::Time::Now();
        game.WaitUntil([&] { return sent() == 1; });
        EXPECT_NEAR(engine::Time::Now() - start, firstWait, 0.05) << gap;
        game.WaitUntil([&] { return sent() == 2; });
        EXPECT_NEAR(engine::Time::Now() - start, firstWait + gap, 0.05) << gap;
    }
}

TEST_F(LevelPlay, CustomersOrderInTurnAndAreCountedUntilTheyLeave) {
    Play("customers=5 dishes=9 gap=4-4 patience=90 | 0 1 2");
    AwaitCustomers(4);
    // Long enough for the fifth customer to fall due, though all four places are still taken.
    game.Wait(10);
    std::vector<std::string> ordered;
    for (Customer* customer : Waiting()) ordered.push_back(customer->Orders().at(0).dishId);
    const auto id = [](int index) { return Database().GetIdFromIndex(index); };
    // Three orders for four customers: the fourth starts again at the first order.
    EXPECT_THAT(ordered, ElementsAre(id(0), id(1), id(2), id(0)));
    EXPECT_EQ(TextOf("Limit/Count"), "5");
    EXPECT_FALSE(game.IsActive("Banner")) << "the fifth has found no place yet";

    // Taken before serving, as the first customer drops out of Waiting afterwards. The fourth
    // wants the same dish but has waited less.
    Customer* first = Waiting().at(0);
    Serve(0);
    game.Wait(2.1f);
    EXPECT_FALSE(first->IsWaiting()) << "of two who want a dish, the more impatient gets it";
    // The customer who left is taken off the count, and the freed place lets in the fifth, the
    // last, which brings up the banner.
    EXPECT_EQ(TextOf("Limit/Count"), "4");
    EXPECT_TRUE(game.IsActive("Banner"));
}

TEST_F(LevelPlay, APauseHoldsTheClockAndThePatience) {
    Play("time=60 coins=10 gap=1-1 patience=30 | 0");
    EXPECT_EQ(TextOf("Limit/Count"), "60");
    game.Step();
    // A single step already takes the label from 60 to 59, so it shows whole seconds rounded down.
    EXPECT_EQ(TextOf("Limit/Count"), "59");

    Customer& customer = AwaitCustomers();
    Manager().SetPause(true);
    const auto before = std::pair(TextOf("Limit/Count"), customer.TimerRemainingTime());
    // Longer than both the level's 60 seconds and the customer's 30, so either one running on
    // would show.
    game.Wait(100);
    EXPECT_EQ(std::pair(TextOf("Limit/Count"), customer.TimerRemainingTime()), before);
}

TEST_F(LevelPlay, TheIntroHoldsTheClockUnlessTheSubLevelSkipsIt) {
    // The third level has no lesson of its own to get in the way.
    const int levelIndex = 2;
    // This test loads the stage itself instead of calling Play, so it has to choose the level by
    // hand first.
    CurrentLevelHolder::Instance().SetLevel(*Database().Levels().at(levelIndex));
    CurrentLevelHolder::SetLevelIndex(levelIndex);
    for (const char* excluded : {"[]", "[{level: 2, subLevel: 0}]"}) {
        const bool isSkipped = std::string_view(excluded) != "[]";
        // Doubled braces come out of fmt::format as single ones; only the bare pair takes
        // `excluded`.
        LoadScene(fmt::format(R"(
            template: kitchen/stage
            with: {{database: kitchens/burger_grill/database, backdrop: ui/solid, counter: ui/solid, awning: ui/solid}}
            overrides: {{Intro: {{TargetDisplayer: {{excludedSubLevels: {}}}}}}}
        )",
                              excluded));
        game.Step();
        EXPECT_EQ(engine::Time::Scale(), isSkipped ? 1 : 0) << excluded;
        EXPECT_EQ(Manager().IsPlaying(), isSkipped) << excluded;
        EXPECT_EQ(game.IsActive("Intro/Content"), !isSkipped) << excluded;
        // The intro holds the time scale at 0, so it must come to its end without scaled time.
        if (!isSkipped) EXPECT_TRUE(game.WaitUntil([] { return Manager().IsPlaying(); }, 10));
    }
}

TEST_F(LevelEnd, ACoinStillInTheAirCountsAndMeetingTheGoalExactlyWins) {
    // Half served, the customer pays only as the time runs out, and with no patience used gives the whole tip.
    const int price = Database().DishDatas().at(0).Price();
    // The bill is the price with the whole tip, rounded. A goal one coin higher must fail, and the
    // bill itself must do.
    const int bill = engine::RoundToInt(float(price) * (1 + engine::Assets::Load<Tip_Remote>("remote/tip").Tip()));
    for (int goal : {bill + 1, bill}) {
        Play(fmt::format("time=10 coins={} gap=1-1 patience=infinite | 0+1", goal));
        AwaitCustomers();
        Serve(0);
        game.WaitUntil([] { return !Manager().IsPlaying(); });
        // The time is up but the payment has not landed, so the score is still 0; the 3 seconds
        // below let it arrive before the level is judged.
        EXPECT_EQ(Score().Score(), 0);
        game.Wait(3);
        EXPECT_EQ(TextOf("ScoreBar/Label"), fmt::format("{}/{}", bill, goal));
        EXPECT_EQ(endings->winPopups, goal == bill);
        EXPECT_EQ(endings->prompts.size(), goal != bill);
    }
    // Over both rounds only the second wins, and only its coins are pending.
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(LevelResultManager::PendingCoins(), bill);
}

TEST_F(LevelEnd, ContinuesGiveWhatTheyPromiseAndThenEndAgain) {
    // `shown` is both what the counter must read right after the continue and how much must really
    // follow: seconds for the timed levels, customers for the others.
    struct {
        const char* limit;
        std::function<void()> carryOn;
        int shown;
    } cases[] = {
        {"time=5", [] { Use("add_time"); }, 30},
        {"time=5", [] { Manager().AddTime_Ad(); }, 10},
        {"customers=2", [] { Use("add_customers"); }, 3},
        {"customers=2", [] { Manager().AddCustomers_Ad(); }, 1},
    };
    int visits = 0;
    Customer::WaitingEvent().Add(this, [&] { ++visits; });
    for (auto& [limit, carryOn, shown] : cases) {
        SCOPED_TRACE(fmt::format("{} and {} more", limit, shown));
        Play(fmt::format("{} coins=99 gap=1-1 patience=3 | 0", limit));
        const bool isTimed = Manager().CurrentSubLevel().HasTimeLimit();
        ASSERT_TRUE(game.WaitUntil([&] { return endings->prompts.size() == 1; }));

        // Customers from before the continue must not count. The clock is likewise read only after
        // `carryOn`.
        visits = 0;
        carryOn();
        const double start = engine::Time::Now();
        EXPECT_EQ(TextOf("Limit/Count"), std::to_string(shown));
        EXPECT_FALSE(game.IsActive("Banner"));
        ASSERT_TRUE(game.WaitUntil([] { return !Manager().IsPlaying(); }, 60));
        EXPECT_NEAR(isTimed ? engine::Time::Now() - start : visits, shown, 0.05);

        game.Wait(2);
        const Prompt prompt = isTimed ? Prompt::outOfTime : Prompt::outOfCustomers;
        // The level stops at its limit a second time and asks the same question again.
        EXPECT_THAT(endings->prompts, ElementsAre(prompt, prompt));
    }
    // Asking books nothing: all four levels are still undecided.
    EXPECT_EQ(wins + losses, 0);
}

TEST_F(LevelEnd, OnlyTheLevelsOwnRuleStopsIt) {
    // Every round sees trash, a burned dish and upset customers, but only the rule named in the
    // line may react. A burned dish finishes the level, while the other two only pause it.
    struct {
        const char* rule;
        std::vector<Prompt> prompts;
        State state;
    } cases[] = {{"", {}, State::playing},
                 {"noTrash", {Prompt::trashed}, State::paused},
                 {"noBurn", {Prompt::burned}, State::finished},
                 {"noUpsetCustomer", {Prompt::upsetCustomer}, State::paused}};
    for (auto& [rule, prompts, state] : cases) {
        // An earlier round may have ended paused, so time is set running again before the next
        // level.
        engine::Time::SetScale(1);
        Play(fmt::format("time=60 coins=99 gap=1-1 patience=3 {} | 0", rule));
        BasePlace::GlobalTrashedEvent().Raise();
        // Raised twice, as a broken rule must prompt only once.
        BasePlace::GlobalTrashedEvent().Raise();
        BakePlace::GlobalBurnedEvent().Raise(Named("Stations"));
        game.Wait(15);
        EXPECT_EQ(endings->prompts, prompts) << rule;
        EXPECT_EQ(Manager().MyLevelState(), state) << rule;
    }
}

TEST_F(LevelEnd, TheLastCustomerLeavingUpsetDoesNotEndTheLevelBehindThePopup) {
    // The first customer, once served, meets the goal of one dish. The second is the last and
    // leaves upset after 5 seconds, so the end of the level and the broken rule fall together.
    Play("customers=2 dishes=1 gap=4-4 patience=5 noUpsetCustomer | 0");
    AwaitCustomers();
    Serve(0);
    ASSERT_TRUE(game.WaitUntil([&] { return !endings->prompts.empty(); }));
    game.Wait(5);
    EXPECT_EQ(Manager().MyLevelState(), State::paused);

    // With the upset customer won back, the goal already reached leads to the win.
    Use("second_chance");
    game.Wait(3);
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelEnd, InfinitePatienceOutlastsAContinue) {
    Play("time=8 coins=99 gap=1-1 patience=infinite | 0");
    Customer& customer = AwaitCustomers();
    const float full = customer.TimerRemainingTime();
    game.WaitUntil([&] { return !endings->prompts.empty(); });
    Use("add_time");
    game.Wait(20);
    // Compared exactly: the timer must not have moved at all. The 20 seconds fit into the 30 that
    // add_time gives.
    EXPECT_EQ(customer.TimerRemainingTime(), full);
}

TEST_F(LevelEnd, ABonusGameComesBetweenTheGoalAndTheWin) {
    // A bonus game that runs until the test clears `isRunning`, so the level can be caught waiting
    // for it.
    struct BonusGame : engine::Component, IBonusGame {
        bool CanRun() const override { return true; }
        void Run() override { isRunning = true; }
        bool IsRunning() const override { return isRunning; }
        bool isRunning = false;
    };
    // With a goal of 0 coins the level is won as soon as its one second is over. The component has
    // to be on the stage before that.
    Play("time=1 coins=0 gap=5-5 patience=9 | 0");
    auto& bonusGame = Named("Stations").AddComponent<BonusGame>();
    game.Wait(10);
    EXPECT_TRUE(bonusGame.isRunning);
    EXPECT_EQ(endings->winPopups + wins, 0);
    EXPECT_EQ(TextOf("ScoreBar/Label"), "0/0");

    bonusGame.isRunning = false;
    // One step after the bonus game ends, the win is booked and its popup shown.
    game.Step();
    EXPECT_EQ(std::pair(endings->winPopups, wins), std::pair(1, 1));
}

TEST_F(LevelEnd, AnAttemptIsBookedAtMostOnce) {
    // The steps below leave through ExitScene, which brings up the loading canvas that `leave`
    // looks for.
    LoadingManager::Init();
    const auto leave = [] {
        Manager().ExitScene();
        // The load stalls, and the level lives on behind the loading screen.
        engine::FindFirst<LoadingCanvas>(true)->StopAllRoutines();
    };
    const auto giveUp = [] { Manager().LevelLost(true); };
    const auto trash = [] { BasePlace::GlobalTrashedEvent().Raise(); };
    const auto pause = [] { Manager().SetPause(true); };
    const auto finish = [this] { game.Wait(10); };
    // The goal of 0 coins is met from the start, yet leaving before the end counts as a loss.
    // After the first booking, neither giving up again, continuing nor leaving may add another,
    // and a win stays a win.
    struct {
        const char* story;
        std::vector<std::function<void()>> steps;
        int wins, losses;
    } cases[] = {
        {"leaving twice, with the goal reached", {pause, leave, leave}, 0, 1},
        {"giving up after a broken rule, then leaving", {trash, giveUp, leave}, 0, 1},
        {"giving up twice, then continuing", {trash, giveUp, giveUp, [] { Use("add_time"); }, leave}, 0, 1},
        {"giving up and leaving after a win", {finish, giveUp, leave}, 1, 0},
    };
    for (auto& test : cases) {
        // The counters add up over levels, so each story starts them from nought.
        wins = losses = 0;
        Play("time=5 coins=0 gap=1-1 patience=30 noTrash | 0");
        for (auto& step : test.steps) step();
        // Far longer than the level's 5 seconds, so a level still alive behind the loading screen
        // would have time to end and be booked again.
        game.Wait(60);
        EXPECT_EQ(std::pair(wins, losses), std::pair(test.wins, test.losses)) << test.story;
        EXPECT_EQ(endings->winPopups, test.wins) << test.story;
        EXPECT_EQ(Manager().MyLevelState(), State::finished) << test.story;
    }
}

TEST_F(LevelEnd, ACustomerWhoArrivesAfterTheEndWaitsForTheDecisionWithFullPatience) {
    const auto entering = [] {
        return std::ranges::count_if(Manager().Customers(), [](auto& customer) {
            return customer->MyState() == Customer::CustomerState::entering;
        });
    };
    Customer* first = nullptr;
    // The first goal is met and the second is missed, so both kinds of ending are tried.
    for (const char* goal : {"coins=0", "coins=99"}) {
        SCOPED_TRACE(goal);
        // The customer sets out at 3.9 seconds and the time is up at 4, which leaves 0.1 seconds
        // for walking in.
        Play(fmt::format("time=4 {} gap=3.9-3.9 patience=8 | 0", goal));
        ASSERT_TRUE(game.WaitUntil([] { return !Manager().IsPlaying(); }, 10));
        ASSERT_EQ(entering(), 1) << "the time must run out while the first customer walks in";
        first = &AwaitCustomers();
        game.Wait(30);
        EXPECT_TRUE(first->IsWaiting());
        // The wait was 30 seconds and the patience is 8, so a running timer would have sent the
        // customer away. Exactly 8 means that it never started.
        EXPECT_EQ(first->TimerRemainingTime(), 8);
    }

    // Continued, patience runs again, that of the customers who come afterwards too.
    Use("add_time");
    game.Wait(1);
    // `first` is now the customer of the "coins=99" round, and one second of the 8 is gone.
    EXPECT_NEAR(first->TimerRemainingTime(), 7, 0.05);
    ASSERT_TRUE(game.WaitUntil([&] { return Waiting().size() == 2; }, 10));
    game.Wait(1);
    // The newest customer stands last in Waiting, and has likewise lost one second since arriving.
    EXPECT_NEAR(Waiting().back()->TimerRemainingTime(), 7, 0.05);
}
