/*
 * Loads the top bar alone and compares the coin label with the real count as time passes. Outside
 * the kitchen a gain is counted up after a pause; spending, and gains in the kitchen, show at
 * once.
 */
#include "engine/text/text.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "support/game_test.hpp"

namespace {

class TopBar : public SceneTest {
protected:
    TopBar() {
        // Set before the scene loads, so that the bar starts from 100.
        coins.SetCount(100);
        LoadScene("- {name: Bar, template: top_bar/bar}");
    }
    static int ShownCoins() { return std::stoi(Named<engine::Text>("CoinCounter/Label").GetText()); }

    Currency& coins = engine::Assets::Load<Currency>("economy/coin");
};

TEST_F(TopBar, CountsGainsThatComeCloseTogetherUpAsOne) {
    coins.Add(100);
    game.Wait(0.3f);
    coins.Add(100);
    game.Wait(0.4f);
    // The second gain is 0.4 seconds old and the first 0.7, yet nothing has moved: the later gain
    // has put off the count, which then covers both.
    EXPECT_EQ(ShownCoins(), 100);
    game.Wait(0.6f);
    EXPECT_THAT(ShownCoins(), testing::AllOf(testing::Gt(100), testing::Lt(300)));
    game.Wait(1);
    EXPECT_EQ(ShownCoins(), 300);
}

TEST_F(TopBar, CountsOnFromWhatItShowsWhenAGainArrivesHalfwayThrough) {
    coins.Add(13);
    game.Wait(1.1f);
    const int halfway = ShownCoins();
    ASSERT_GT(halfway, 100);
    ASSERT_LT(halfway, 113);
    coins.Add(11);
    // Follows the smallest figure over 150 frames, so that a single frame of falling back towards
    // 100 is caught.
    int lowest = halfway;
    for (int frame = 0; frame < 150; ++frame) {
        game.Step(1);
        lowest = std::min(lowest, ShownCoins());
    }
    EXPECT_EQ(lowest, halfway);
    EXPECT_EQ(ShownCoins(), 124);
}

TEST_F(TopBar, ShowsSpendingAndGainsInTheKitchenAtOnce) {
    coins.Sub(30);
    EXPECT_EQ(ShownCoins(), 70);
    LoadingManager::SetCurrentScene(GameScene::Kitchen);
    coins.Add(5);
    EXPECT_EQ(ShownCoins(), 75);
}

}  // namespace
