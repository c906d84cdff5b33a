/*
 * Lets the automatic player loose on real kitchens and checks that it wins by playing, keeps to
 * the pace of its skill and clears up what is in its way. The same plans of levels and prices
 * serve a trial, which plays one stage, and a model, which works out the upgrades a player would
 * own by then. Calibration ties the two together, as the levels it writes must be read back
 * unchanged and still be won with another seed.
 */
#include "dev/balance/calibration.hpp"
#include "engine/data/content.hpp"
#include "engine/ui/input.hpp"
#include "kitchen/kitchen_test.hpp"

namespace {

using dev::Skill;
using dev::Stage;
using dev::Trial;
using AutomaticPlay = KitchenTest;

TEST_F(AutomaticPlay, GetsANewPlayerThroughTheFirstLesson) {
    game.Boot();
    EXPECT_TRUE(dev::AutomaticPlayer(game, Skill::casual).PlayLevel().isWon);
    EXPECT_TRUE(game.CanTap("Win/Continue"));
}

TEST_F(AutomaticPlay, WinsEveryKindOfKitchenAndOnlyByPlaying) {
    for (const char* id : {"burger_grill", "whole_dishes", "small_belt", "machines"}) {
        const dev::KitchenPlan plan = PlanOf(id);
        for (Stage stage; stage.level < int(plan.levels.size()); ++stage.level)
            for (stage.star = 0; stage.star < Level::subLevelCount; ++stage.star)
                EXPECT_TRUE((Trial{plan, stage}.Play(game.options).isWon)) << id << ' ' << plan.RulesOf(stage).ToLine();
        // Doing nothing runs out of time or customers, and breaks only a rule against upsetting them.
        const dev::LevelOutcome idle = Trial{plan, {1, 0}, Skill::idle}.Play(game.options);
        // The idle player is the counterpart of the wins above: a stage that was won without a tap
        // would say nothing about playing.
        EXPECT_FALSE(idle.isWon) << id;
        EXPECT_EQ(idle.hasBrokenLimit,
                  plan.RulesOf({1, 0}).mySecondaryLimitType == SubLevel::SecondaryLimitType::noUpsetCustomer)
            << id;
    }
}

TEST_F(AutomaticPlay, TapsNoFasterThanItsSkillAllows) {
    for (const auto [skill, interval] : {std::pair{Skill::skilled, 0.35}, {Skill::casual, 0.7}}) {
        Enter("burger_grill", "5+1+4", true);
        std::vector<double> taps;
        engine::Application::Current().frameStarting.Add(this, [&] {
            // Taken on real time, so the interval is measured as a hand would feel it.
            if (engine::Input::WasPointerPressed()) taps.push_back(engine::Time::RealNow());
        });
        dev::AutomaticPlayer(game, skill).PlayFor(30);
        // The handler writes to taps, which lasts for this round only, so the game is ended before
        // the round is over.
        game.Kill();
        // At 0.7 seconds a tap, 30 seconds leave room for about 42, so more than 30 shows that
        // even the casual player kept busy.
        ASSERT_GT(taps.size(), 30);
        // The millisecond allows for rounding in the difference of two times.
        for (std::size_t i = 1; i < taps.size(); ++i) EXPECT_GE(taps[i] - taps[i - 1], interval - 0.001);
    }
}

TEST_F(AutomaticPlay, ClearsAwayWhatItFindsInItsWay) {
    Enter("burger_grill", "0");
    for (int plate = 0; plate < 2; ++plate) {
        Tap("BunTub");
        Tap("PattyTub");
        game.Wait(5);
        Tap("Grill/Place1");
        Tap("TomatoTub");
    }
    Tap("PattyTub");
    // Nobody takes this patty off, so it is burnt by the time the player starts.
    game.Wait(15);
    EXPECT_GE(dev::AutomaticPlayer(game).PlayFor(20).servedCustomers, 2);
    EXPECT_GE(trashed, 2) << "the burnt patty, and a burger that nobody wants";
}

TEST_F(AutomaticPlay, CalibratedLevelsSurviveBeingWrittenAndHoldForOtherSeeds) {
    const dev::KitchenPlan plan = dev::Calibrate("machines", {game.options});
    // Puts the written plan in the place of the kitchen's bundled levels whenever a game starts,
    // so that the next PlanOf has to read it back.
    game.options.beforeStart = [&] { engine::Content::AddFile("assets/levels/machines", plan.ToYaml()); };
    const dev::KitchenPlan written = PlanOf("machines");
    EXPECT_EQ(written.ToYaml(), plan.ToYaml());

    const Stage last{2, 2};
    // Set after the calibration, so the win below does not rest on the run of customers that the
    // goals were worked out from.
    game.options.seed = 77;
    const dev::LevelOutcome outcome = Trial{written, last}.Play(game.options);
    EXPECT_TRUE(outcome.isWon);
    EXPECT_GT(written.RulesOf(last).goalAmount, outcome.score / 2) << "the goal asks for something";
    EXPECT_FALSE((Trial{written, last, Skill::skilled, false}.Play(game.options).isWon));
}

TEST_F(AutomaticPlay, ShopsInTheRunningGameAsTheModelDoes) {
    const dev::KitchenPlan plan = PlanOf("burger_grill");
    Trial{plan, {2, 0}, Skill::idle, false}.Enter(game);
    int lastPrice = 0, purchases = 0;
    // Ends when the model answers null, with nothing left to buy. Each round applies the upgrade
    // before asking again, so the next answer takes it into account; equal prices may follow each
    // other, but a lower one may not.
    for (; Upgradable* item = dev::NextPurchase(LevelManager::Current().KitchenDatabase()); ++purchases) {
        EXPECT_GE(item->NextUpgradeInfo(nullptr).price, lastPrice);
        lastPrice = item->NextUpgradeInfo(nullptr).price;
        item->ApplyUpgrade();
    }
    // One for the board and two for each of five others: 1 + 2 * 5 = 11.
    EXPECT_EQ(purchases, 11) << "one for the board, and two each for the grill, two tubs, the juicer and the juice";
}

TEST(KitchenEconomy, BuysTheCheapestOnSaleWithWhatTheKeyCardsTookToEarn) {
    // A chest stands after its second level.
    dev::KitchenPlan plan{.index = 1,
                          .firstLevel = 39,
                          .items = {{"grill", {0, 0}, {100, 300}}, {"tub", {0, 0}, {150}}, {"fryer", {2, 0}, {10}}}};
    // All upgrades together cost 560, so the 5000 of a third sublevel, if counted too early, would
    // buy everything at once and show.
    plan.levels.assign(4, {.earnings = {100, 200, 5000}});
    plan.levels[0].rules[0].holdsKeyCard = plan.levels[1].rules[1].holdsKeyCard = plan.levels[2].rules[2].holdsKeyCard =
        true;
    // The sums follow the key cards. Level 0 needs its first sublevel for 100, and level 1 its
    // first two for 300, so stage {2, 0} has 400: grill 100 and tub 150 leave 150, too little for
    // the grill's 300. At {2, 1} the fryer is on sale and takes 10 of 500, leaving 240. At {2, 2}
    // there are 700, so 440 are left and the second grill upgrade is bought.
    const std::pair<Stage, std::vector<int>> cases[] = {
        {{0, 0}, {0, 0, 0}},  // nothing earned yet
        {{1, 0}, {1, 0, 0}},  // 100
        {{0, 2}, {1, 1, 0}},  // 300, by staying with the first level
        {{2, 0}, {1, 1, 0}},  // 400, and the fryer has not been seen yet
        {{2, 1}, {1, 1, 1}},  // 500
        {{2, 2}, {2, 1, 1}},  // 700
        {{3, 0}, {1, 1, 1}},  // 500, since the map leads on to the new level before it leads back to a key card
    };
    for (auto& [stage, upgrades] : cases)
        EXPECT_EQ(plan.UpgradesAt(stage), upgrades) << stage.level << ' ' << stage.star;
}

}  // namespace
