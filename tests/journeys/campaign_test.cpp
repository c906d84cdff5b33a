/*
 * Plays the shipped game from chosen starting points and checks what the run records. The campaign
 * tests set up a player where the start matters, call PlayTo with a target level, then read
 * campaign.record. The last test uses single trials instead, two for each kitchen.
 */
#include "dev/campaign/campaign.hpp"

#include "dev/balance/trial.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/energy.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"
#include "support/game_test.hpp"

namespace {

/// On the content that ships, without the tests' own kitchens.
class WholeGame : public GameTest {
protected:
    // Clearing happens in the constructor, before a test body hands the game or its options to a
    // campaign or trial.
    WholeGame() { game.options.extraContent.clear(); }
};

TEST_F(WholeGame, LeadsANewPlayerIntoTheSecondRestaurant) {
    dev::Campaign campaign(game);
    campaign.PlayTo(20);
    EXPECT_EQ(campaign.record.levelReached, 20);
    EXPECT_EQ(campaign.record.lost, 0);
    EXPECT_THAT(campaign.record.shortOfCoins, testing::IsEmpty());
    for (const char* booster : {"boosters/no_burn", "boosters/pudding", "boosters/double_profit"})
        EXPECT_FALSE(engine::Assets::Load<Booster>(booster).IsLocked()) << booster;
}

TEST_F(WholeGame, GoesOnThroughAWorldGateForAPlayerWhoWaitsForEnergy) {
    game.SetUpPlayer({.level = 240, .coins = 100'000, .also = [] {
                          // Calls Use once per point of storage capacity, so the run has to wait
                          // for energy, which the record must show exactly once.
                          for (int point = 0; point < Energy::storageCapacity; ++point) Energy::Instance().Use();
                      }});
    dev::Campaign campaign(game);
    campaign.PlayTo(241);
    EXPECT_EQ(campaign.record.levelReached, 241);
    EXPECT_EQ(campaign.record.energyWaits, 1);
}

TEST_F(WholeGame, StillHasWorkAfterItsLastStar) {
    game.SetUpPlayer({.level = dev::Campaign::lastLevel, .coins = 100'000});
    dev::Campaign campaign(game);
    campaign.PlayTo(dev::Campaign::lastLevel);
    EXPECT_EQ(campaign.record.levelReached, dev::Campaign::lastLevel);
    EXPECT_EQ(campaign.record.played, 4) << "three stars, and an extra job after a restart";
}

TEST_F(WholeGame, HasAFirstAndALastLevelThatCanBeWonInEveryKitchen) {
    // The plans are loaded inside the call and returned by value, so the loop below can use them
    // after it ends.
    const auto kitchens = dev::WithContent(game.options, [] {
        std::vector<dev::KitchenPlan> plans;
        for (auto& id : blueprint::Kitchen::Ids()) plans.push_back(dev::KitchenPlan::Load(id));
        return plans;
    });
    // Stops on a short list, since with no kitchens the loop would pass without a single trial.
    ASSERT_GE(kitchens.size(), 22);
    // Stages count from zero: a kitchen with 40 levels is tried at level 0 and level 39, reported
    // as 1 and 40.
    for (const dev::KitchenPlan& kitchen : kitchens)
        for (const dev::Stage stage : {dev::Stage{0, 0}, {int(kitchen.levels.size()) - 1, Level::subLevelCount - 1}})
            EXPECT_TRUE((dev::Trial{kitchen, stage}.Play(game.options).isWon))
                << kitchen.id << " level " << stage.level + 1;
}

}  // namespace
