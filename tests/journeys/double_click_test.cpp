/*
 * Checks that a double click on a button which opens a question leaves that question on screen and
 * spends nothing. SharedSpot opens the question once to find a pixel where the button and the
 * answer overlap, then backs out. AsksFirst double clicks that pixel, looks at the result, and
 * clicks the same pixel once more to accept. The tests prepare the situation, pass in a check that
 * tells whether the spend has happened, and then look at what the accepting click did.
 */
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/driver/screen_reader.hpp"
#include "engine/core/screen.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "meta/upgrades/upgrade_display.hpp"
#include "support/online_game_test.hpp"

namespace {

/// Three questions before a spend whose button lies under the one that opens them.
class DoubleClick : public OnlineGameTest {
protected:
    struct Opener {
        std::string button, question, answer;
    };

    static engine::Rect AreaOf(std::string_view pattern) {
        const engine::Object* found = dev::FindActive(pattern);
        // The ASSERT macros cannot be used in a function that returns a value, so a missing object
        // ends the test by an exception, which GoogleTest reports as a failure.
        if (!found) throw std::runtime_error(fmt::format("nothing shows {}", pattern));
        return found->WorldArea();
    }

    /// A pixel on the opener that the question's answer covers: the question is brought up once to see where.
    engine::Vec2 SharedSpot(const Opener& opener) {
        game.Tap(opener.button);
        EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap(opener.answer); }, 2)) << opener.answer;
        game.Wait(1);
        const engine::Rect answer = AreaOf(opener.answer);
        // Backing out must leave everything unspent, because AsksFirst asserts that right after
        // the spot is found.
        game.Back();
        EXPECT_TRUE(game.WaitUntil([&] { return !game.IsActive(opener.question + "/Content"); }, 2));
        game.Wait(1);
        // A payment called off says so.
        if (game.TryTap("Notice/OK")) game.Wait(1);
        const engine::Rect shared = AreaOf(opener.button).Intersection(answer);
        EXPECT_FALSE(shared.IsEmpty()) << opener.answer << " does not lie under " << opener.button;
        return glm::floor(engine::Screen::ToPixels(shared.Center()));
    }

    /// A double click shows the question; a click on its answer a moment later is taken.
    void AsksFirst(const Opener& opener, const std::function<bool()>& isSpent) {
        const engine::Vec2 spot = SharedSpot(opener);
        ASSERT_FALSE(isSpent());
        game.DoubleTapAt(spot);
        game.Wait(0.3f);
        EXPECT_TRUE(game.IsActive(opener.question + "/Content")) << opener.question;
        EXPECT_FALSE(isSpent()) << "a double click on " << opener.button;
        game.TapAt(spot);
        game.Wait(1);
    }

    static Currency& Coins() { return engine::Assets::Load<Currency>("economy/coin"); }
    static Currency& Gems() { return engine::Assets::Load<Currency>("economy/gem"); }
};

TEST_F(DoubleClick, OnAnUpgradeShortOfCoinsAsksBeforeGemsMakeUpTheRest) {
    dev::BootOnMap(game, {.level = 7, .gems = 10});
    game.Tap("PlayButton");
    game.Tap("LevelWindow/UpgradeButton");
    game.WaitForScene();
    auto& grill = Named<UpgradeDisplay>("Tiles/BurgerPattyBakePlace");
    // Twelve coins short of the price, so the purchase has to draw on the 10 gems. Afterwards the
    // coins must be at 0 and the gems below 10.
    const int coins = grill.CurrentPrice() - 12;
    Coins().SetCount(coins);
    game.Tap("Tiles/BurgerPattyBakePlace");

    // A change in either the upgrade state, which starts at -1, or the gem count is taken as the
    // spend, so a half-done purchase is noticed too.
    AsksFirst({"BuyButton", "WithGems", "WithGems/PayButton"},
              [&] { return grill.MyUpgradable().UpgradeState() != -1 || Gems().Count() != 10; });
    EXPECT_EQ(grill.MyUpgradable().UpgradeState(), 0);
    EXPECT_EQ(Coins().Count(), 0);
    EXPECT_LT(Gems().Count(), 10);
}

TEST_F(DoubleClick, OnTheRescuePacksPriceAsksTheStoreBeforePaying) {
    dev::BootOnMap(game, {.level = 14, .hasOffersAhead = true});
    auto& addTime = engine::Assets::Load<Booster>("boosters/add_time");
    addTime.SetCount(0);
    dev::PlayCustomLevel(game, "time=2 coins=900 gap=3-3 patience=30 | 0");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("FailPack/Content"); }, 10));

    AsksFirst({"FailPack/Buy", "StoreSheet", "StoreSheet/Accept"}, [&] { return addTime.Count() != 0; });
    // The pack may arrive later than the second that AsksFirst waits after the accepting click.
    EXPECT_TRUE(game.WaitUntil([&] { return addTime.Count() > 0; }, 10)) << "the pack was not bought";
}

TEST_F(DoubleClick, OnGiveUpAsksBeforeTheEnergyIsLost) {
    dev::BootOnMap(game, {.level = 15});
    Energy::Instance().Use();
    dev::PlayCustomLevel(game, "time=3 coins=50 | 0");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Fail/GiveUp"); }, 60));
    game.Wait(1);

    // The spend is judged here by the Lose screen being up; the energy count itself is not read.
    AsksFirst({"Fail/GiveUp", "LoseConfirmation", "LoseConfirmation/GiveUp"},
              [this] { return game.IsActive("Lose/Content"); });
    EXPECT_TRUE(game.IsActive("Lose/Content"));
}

}  // namespace
