/*
 * Drives the kitchen upgrade scene by taps and checks prices, upgrade states and what stays
 * loaded. Enter leads from the map through the level window into the scene, where the tests buy
 * through a tile's menu and read the result from the shared currencies and the tile's display. An
 * upgrade state of -1 means that no step has been bought, and 0 that the first one has. Scene
 * objects are found by name, so a lookup has to follow WaitForScene.
 */
#include <gmock/gmock.h>

#include "dev/driver/map_driver.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/stations/base_place.hpp"
#include "meta/upgrades/upgrade_display.hpp"
#include "meta/upgrades/upgrade_populator.hpp"
#include "support/online_game_test.hpp"

namespace {

constexpr auto grill = "Tiles/BurgerPattyBakePlace";

class UpgradeScene : public OnlineGameTest {
protected:
    void Enter(dev::PlayerSetup player) {
        dev::BootOnMap(game, player);
        game.Tap("PlayButton");
        game.Tap("LevelWindow/UpgradeButton");
        game.WaitForScene();
    }

    /// Opened by the player's own tap, it is theirs to tap as soon as it shows.
    void OpenTheGrillsMenu() {
        game.Tap(grill);
        EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("BuyButton"); }, 0.5f));
    }

    static Currency& Coins() { return engine::Assets::Load<Currency>("economy/coin"); }
    static Currency& Gems() { return engine::Assets::Load<Currency>("economy/gem"); }
    static UpgradeDisplay& Grill() { return Named<UpgradeDisplay>(grill); }
};

TEST_F(UpgradeScene, AStepIsBoughtOnceForEachOpeningAndChangesTheKitchen) {
    Enter({.level = 7, .coins = 5000});
    const int price = Grill().CurrentPrice();
    OpenTheGrillsMenu();
    game.Tap("BuyButton");
    // The second tap does reach the button, yet one price is paid and the state stops at 0: an
    // opening sells a single step.
    EXPECT_TRUE(game.TryTap("BuyButton")) << "the popup is still closing";
    game.Wait(1);
    EXPECT_EQ(Coins().Count(), 5000 - price);
    EXPECT_EQ(Grill().MyUpgradable().UpgradeState(), 0);

    game.Tap("ContinueButton");
    game.WaitForScene();
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    EXPECT_FALSE(Named<BasePlace>("Grill/Place2").IsLocked());
    EXPECT_TRUE(Named<BasePlace>("Grill/Place3").IsLocked());
}

TEST_F(UpgradeScene, TheGrillsLessonLeadsThroughItsMenuWithoutHoldingATap) {
    Enter({.level = 5, .coins = 130});
    ASSERT_TRUE(game.WaitUntil([] { return Named<TutorialProvider>("Overlay").IsOccupied(); }, 3));
    EXPECT_FALSE(game.CanTap("Tiles/BurgerPattyDispenser")) << "only what the lesson points at";
    OpenTheGrillsMenu();
    game.Tap("BuyButton");
    EXPECT_TRUE(game.WaitUntil([] { return Grill().MyUpgradable().UpgradeState() == 0; }, 1));
}

TEST_F(UpgradeScene, GemsMakeUpForMissingCoinsAndTheShopForMissingGems) {
    Enter({.level = 7, .gems = 1});
    // Leaves the player 51 coins short. Two gems cover that, and the player has one, so the pay
    // button leads to the shop and nothing is bought yet.
    const int coins = Grill().CurrentPrice() - 51;
    Coins().SetCount(coins);
    game.Tap(grill);
    game.Tap("BuyButton");
    game.Tap("WithGems/PayButton");
    game.Tap("ShopPanel/Close");
    EXPECT_EQ(Grill().MyUpgradable().UpgradeState(), -1);

    // As if a bundle had been bought there.
    Gems().Add(9);
    // The gem price stays as offered although coins have come in: 1 + 9 - 2 leaves 8 gems, and the
    // purchase takes the coins held before, so exactly the 3000 new ones remain.
    Coins().Add(3000);
    game.Tap("WithGems/PayButton");
    game.Wait(1);
    EXPECT_EQ(Grill().MyUpgradable().UpgradeState(), 0);
    EXPECT_EQ(Gems().Count(), 8);
    EXPECT_EQ(Coins().Count(), 3000);
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), testing::HasSubstr("_RN.0_GC.2_S2"));
}

TEST_F(UpgradeScene, TheRosetteLeadsFromTheCheapestStepToAFullyUpgradedKitchen) {
    Enter({.level = 7, .coins = 50'000});
    const auto& tiles = Named<UpgradePopulator>("Tiles").UpgradeDisplays();
    for (int steps = 0; game.IsActive("Rosette"); ++steps) {
        // Bounds the loop, which would otherwise run forever if a purchase failed and the rosette
        // stayed.
        ASSERT_LT(steps, 30);
        EXPECT_FALSE(KitchenUpgradeInfo::GetFullyUpgraded(0));
        // The recommended tile is the one whose position equals the marker's exactly; a marker
        // placed with an offset would match none and stop the test.
        const auto marked = std::ranges::find(tiles, Named("Recommended").WorldPosition(),
                                              [](auto& tile) { return tile->Owner().WorldPosition(); });
        ASSERT_NE(marked, tiles.end());
        for (auto& tile : tiles)
            if (tile->IsForSale()) EXPECT_LE((*marked)->CurrentPrice(), tile->CurrentPrice());
        game.Tap("Tiles/" + (*marked)->Owner().Name());
        game.Tap("BuyButton");
        game.Wait(0.5f);
    }
    EXPECT_TRUE(KitchenUpgradeInfo::GetFullyUpgraded(0)) << "what is locked does not count";

    const int coins = Coins().Count();
    game.Tap(grill);
    game.Tap("BuyButton");
    game.Tap("Tiles/BurgerFriesIngredient");
    EXPECT_EQ(Coins().Count(), coins);
    EXPECT_TRUE(game.ShowsText("Arrives in level 9"));
}

TEST_F(UpgradeScene, SpendingCountsForTheTaskOfItsKind) {
    Enter({.level = 26, .coins = 5000});
    const auto& tasks = DailyTaskManager::Instance().DailyTasks();
    tasks[0]->Assign({.type = "upgradefoodcoin"});
    tasks[1]->Assign({.type = "upgradecookercoin"});
    const UpgradeDisplay& machine = *Named<UpgradePopulator>("Tiles").UpgradeDisplays().at(0);
    game.Tap("Tiles/" + machine.Owner().Name());
    game.Tap("BuyButton");
    EXPECT_EQ(tasks[0]->Count(), 0);
    // The task stops counting at 400: a step for 250 counts 250, one for 650 counts 400.
    EXPECT_EQ(tasks[1]->Count(), std::min(5000 - Coins().Count(), 400));
    // Without this the line above would also hold if nothing had been bought, as 0 equals min(0,
    // 400).
    EXPECT_GT(tasks[1]->Count(), 0);
}

TEST_F(UpgradeScene, TheKitchenIsLoadedWhileItsUpgradesAreShownAndNoLonger) {
    Enter({.level = 7, .coins = 5000});
    // This reference does not keep the kitchen loaded, and tests false once the object is gone.
    const engine::Ref<Upgradable> shown = Grill().MyUpgradable();
    game.Tap(grill);
    game.Tap("BuyButton");
    game.Wait(1);
    game.Tap("ContinueButton");
    game.WaitForScene();
    EXPECT_FALSE(shown) << "the map still holds the upgrade scene's kitchen";

    game.Tap("PlayButton");
    game.Tap("LevelWindow/UpgradeButton");
    game.WaitForScene();
    EXPECT_EQ(Grill().MyUpgradable().UpgradeState(), 0) << "the step bought before stays bought";
}

TEST_F(UpgradeScene, TripsToEachRestaurantsUpgradesLeaveNoneOfItsKitchensLoaded) {
    dev::BootOnMap(game, {.level = 20});
    const auto trip = [&](std::string_view restaurant) {
        // The map comes back at the player's level, which is at the café; the grill is to its left.
        const engine::Vec2 size = game.options.size;
        // Each drag moves the finger half the screen's width to the right, which brings in what
        // lies on the left; the limit of four ends the search if the restaurant does not show.
        for (int drag = 0; drag < 4 && !game.CanTap(restaurant); ++drag) {
            game.Drag(size * engine::Vec2(0.25f, 0.5f), size * engine::Vec2(0.75f, 0.5f));
            game.Wait(1);
        }
        game.Tap(restaurant);
        game.WaitForScene();
        EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::Upgrade) << restaurant;
        game.Tap("ContinueButton");
        game.WaitForScene();
        game.Tap("LevelWindow/Close");
        return engine::Assets::Loaded().size();
    };
    // The first trip sets the measure, since it may load things the map goes on to keep. Later
    // trips must come back to the same count, whichever restaurant was visited before.
    const std::size_t loaded = trip("BreakfastCafe");
    for (const std::string_view restaurant : {"BurgerGrill", "BreakfastCafe", "BurgerGrill"})
        EXPECT_EQ(trip(restaurant), loaded) << "back from " << restaurant;
}

TEST_F(UpgradeScene, WithoutAKitchenItBooksNothingAndStillLeadsBack) {
    game.SetUpPlayer({.level = 7});
    game.Boot();
    game.WaitForScene();
    LoadingManager::LoadScene(GameScene::Upgrade);
    game.WaitForScene();
    // With no kitchen chosen there is nothing left to upgrade, but that must not pass for fully
    // upgraded.
    EXPECT_FALSE(KitchenUpgradeInfo::GetFullyUpgraded(0));
    game.Back();
    game.Back();  // behind the loading screen
    game.WaitForScene();
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
}

}  // namespace
