/*
 * Runs the map as a player meets it: a test boots a game at a chosen progress, taps objects by
 * name, and checks shown texts, scenes and currency counts. Levels are not played out here; a
 * helper comes back from one with a given result and coins, and the test then looks at what the
 * map offers next. One fixture template serves both the plain and the online base, so both groups
 * share the same helpers. Level numbers in names and titles count from 1, while the indexes read
 * from the game count from 0. Options, remote values and data folders are set before the boot that
 * is to use them, and key cards are placed after it.
 */
#include "dev/driver/map_driver.hpp"
#include "engine/text/text.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/loading/previous_scene_loader.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/level/consecutive_loss_count.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/level_finder.hpp"
#include "meta/map/scroll_manager.hpp"
#include "meta/restaurants/restaurant_windows.hpp"
#include "meta/worlds/world_button.hpp"
#include "support/online_game_test.hpp"

namespace {

using testing::HasSubstr;

// The base is a parameter so that tests with and without the online sandbox share these helpers.
// Since the base depends on the parameter, its members are not found by plain name, which is why
// game is brought in with a using declaration.
template <class Base>
class MapFixture : public Base {
protected:
    using Base::game;

    // The tests compare shown texts such as "Level 5-1", so the language is fixed before a test
    // boots the game.
    MapFixture() { game.options.language = "English"; }

    // Gives the same empty string for an object that is not active and for a text that shows
    // nothing, so a check against "" cannot tell these two apart.
    static std::string TextOf(std::string_view pattern) {
        const engine::Ref object = dev::FindActive(pattern);
        return object ? object->template Require<engine::Text>().ShownText() : "";
    }
    /// The title of the level window, once that has had time to open; empty when it does not.
    std::string OfferedLevel() {
        // The result of the wait is dropped on purpose: on a timeout the lookup below finds no
        // active title and yields "". A test that expects no window therefore also waits out the
        // whole limit, which gives the map time to finish what it was doing.
        game.WaitUntil(LevelWindow::IsShown, 5);
        return TextOf("LevelWindow/Ribbon/Title");
    }
    // The pause gives the window time to go, so that the next tap does not meet it.
    void Close(const std::string& window) {
        game.Tap(window + "/Close");
        game.Wait(0.5f);
    }
    // Positions count from 0, so ScrollTo(1) sets position 0. The single step lets the map take up
    // the new position before the next tap.
    void ScrollTo(int levelNumber) {
        engine::FindFirst<ScrollManager>()->SetPosition(levelNumber - 1);
        game.Step();
    }
    static int Count(CurrencyType type) { return CurrencyProvider::Instance().GetCurrency(type).Count(); }
    static std::string Scene() { return engine::Scenes::Current().Name(); }

    /// Moves the key card of one of the first world's levels, so that a test does not lean on their design.
    static void PutKeyCard(int levelNumber, int star) {
        // Edits the loaded asset in place, so the call belongs after the boot and before the step
        // that reads the card. PutKeyCard(7, 2) takes entry 6 and gives the card to sub-level 1.
        Level& level = *engine::Assets::Load<LevelList>("worlds/world_1").Levels().at(levelNumber - 1);
        for (int i = 0; i < Level::subLevelCount; ++i) {
            // The rules are copied, changed in one field and set back, which keeps the level's
            // other rules. The card is also cleared from the other stars, so repeated calls leave
            // one card, not several.
            SubLevel::Rules rules = level.GetSubLevel(i)->GetRules();
            rules.holdsKeyCard = i + 1 == star;
            level.GetSubLevel(i)->SetRules(rules);
        }
    }
};

using WorldMap = MapFixture<GameTest>;
using OnlineWorldMap = MapFixture<OnlineGameTest>;

// Follows one win and one loss through the coins: 100 + 35 = 135, then 135 + 10 = 145, as a loss
// pays what was earned too. A second payment on the way back to the map would break these sums.
TEST_F(WorldMap, AWinPaysItsCoinsOnceAndCountsItsKeyCardOnArrival) {
    BootOnMap(game, {.level = 4, .coins = 100});
    PutKeyCard(4, 1);
    EXPECT_FALSE(game.CanTap("Level5")) << "locked";
    EXPECT_TRUE(game.IsActive("Level7"));
    EXPECT_FALSE(game.IsActive("Level8")) << "behind the chest";

    game.Tap("Level4");
    ReturnFromLevel(game, true, 35);
    // Short enough to catch the card in flight. The counter still reads 1/5 then, and Play is
    // blocked until the card has landed.
    game.Wait(0.2f);
    EXPECT_TRUE(game.IsActive("FlyingKeyCard"));
    EXPECT_EQ(TextOf("ChestButton/Keys/Label"), "1/5");
    EXPECT_FALSE(game.CanTap("PlayButton"));

    // This wait carries the test past the card's arrival, so the counter may be expected at 2/5
    // only after it.
    EXPECT_EQ(OfferedLevel(), "Level 5-1");
    EXPECT_EQ(TextOf("ChestButton/Keys/Label"), "2/5");
    EXPECT_TRUE(game.IsActive("Level4/Star1/Lit"));
    EXPECT_FALSE(game.IsActive("Level4/Star2/Lit"));
    EXPECT_FALSE(game.IsActive("Level4/KeyCard"));
    EXPECT_EQ(Count(CurrencyType::Coin), 135);

    ReturnFromLevel(game, false, 10);
    EXPECT_EQ(OfferedLevel(), "Level 5-1");
    EXPECT_EQ(Count(CurrencyType::Coin), 145);
}

// The card sits on the second star, so the first win of level 7 must offer 7-2 instead of opening
// the chest.
TEST_F(WorldMap, TheLastKeyCardOpensTheChestAndThatTheNextLevels) {
    BootOnMap(game, {.level = 7});
    PutKeyCard(7, 2);
    game.Tap("PlayButton");
    ReturnFromLevel(game, true);
    EXPECT_EQ(OfferedLevel(), "Level 7-2") << "it still owes its key card";

    ReturnFromLevel(game, true);
    game.Tap("ChestReward/Claim");
    EXPECT_EQ(OfferedLevel(), "Level 8-1");
    Close("LevelWindow");
    // Leaves time for a second offer to appear, which the next check rules out.
    game.Wait(2);
    EXPECT_FALSE(LevelWindow::IsShown()) << "it is offered once";
    EXPECT_TRUE(game.CanTap("Level8"));
    EXPECT_EQ(Named("Level15").Scale(), engine::Vec2(1));
    EXPECT_TRUE(game.IsActive("Level15"));
    // The chest has moved on to where level 16 will be. It now asks for the cards of levels 8 to
    // 15, which are eight, hence 0/8.
    EXPECT_EQ(Named("ChestButton").WorldPosition(), Named("Level16").WorldPosition());
    EXPECT_EQ(TextOf("ChestButton/Keys/Label"), "0/8");
}

// The reward is paid by the tap on Continue, not by the chest or by the boot, so a game killed in
// between must still owe the greeting when it starts again.
TEST_F(WorldMap, ARestaurantsGreetingOutlivesTheGameBeingKilledBeforeItAppears) {
    BootOnMap(game, {.level = 15});
    PutKeyCard(15, 1);
    game.Tap("PlayButton");
    ReturnFromLevel(game, true);
    game.Tap("ChestReward/Claim");
    ASSERT_TRUE(game.WaitUntil([] { return NewRestaurantWindowManager::Instance().IsGreeting(); }));
    game.Kill();

    game.Boot();
    game.WaitForScene();
    // Read after the second boot and before the tap, so that the differences measure the greeting
    // alone.
    const int gems = Count(CurrencyType::Gem), extraTime = Count(CurrencyType::AddTime);
    game.Tap("NewRestaurantWindow/Continue");
    EXPECT_EQ(Count(CurrencyType::Gem), gems + 10);
    EXPECT_EQ(Count(CurrencyType::AddTime), extraTime + 1);
    EXPECT_TRUE(Energy::Instance().IsUnlimited());

    game.Restart();
    game.WaitForScene();
    // Gives a repeated greeting time to show up before its absence is checked.
    game.Wait(3);
    EXPECT_FALSE(game.CanTap("NewRestaurantWindow/Continue")) << "it is paid once";
    EXPECT_EQ(Count(CurrencyType::Gem), gems + 10);
}

// With 14 of 15 cards the restaurant is locked, and a tap on it opens a window about it. After the
// chest the same tap leads to its upgrade scene, but the greeting has to come before both that and
// the first level.
TEST_F(WorldMap, ARestaurantIsLockedUntilItsChestAndIsGreetedBeforeItsFirstLevel) {
    BootOnMap(game, {.level = 15});
    PutKeyCard(15, 1);
    EXPECT_EQ(TextOf("BreakfastCafe/Lock/Label"), "14/15");
    game.Tap("BreakfastCafe");
    Close("RestaurantWindow");

    game.Tap("PlayButton");
    ReturnFromLevel(game, true);
    game.Tap("ChestReward/Claim");
    // Taken after the chest's claim, so that what the chest gives does not count towards the
    // greeting's 10 gems and one extra time.
    const int gems = Count(CurrencyType::Gem), extraTime = Count(CurrencyType::AddTime);
    EXPECT_FALSE(game.WaitUntil([&] { return game.CanTap("PlayButton"); }, 6)) << "it would lead past the rewards";
    EXPECT_FALSE(LevelWindow::IsShown());
    game.Tap("NewRestaurantWindow/Continue");
    EXPECT_EQ(OfferedLevel(), "Level 16-1");
    EXPECT_EQ(Count(CurrencyType::Gem), gems + 10);
    EXPECT_EQ(Count(CurrencyType::AddTime), extraTime + 1);
    EXPECT_TRUE(Energy::Instance().IsUnlimited());

    Close("LevelWindow");
    game.Tap("BreakfastCafe");
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::Upgrade);
    EXPECT_EQ(UpgradingKitchenHolder::Instance().KitchenInfo()->Index(), 1);
}

// Levels 3 to 5 have one star and level 6 has none. The level that needs the fewest further stars
// to reach its card is offered, and the lowest number wins a tie. With {1, 2, 2, 1}, levels 4, 5
// and 6 are each one star away, so 4-2 comes up. With {3, 1, 3, 2}, levels 3, 5 and 6 are each two
// away, so it is 3-2.
TEST_F(WorldMap, PlayGoesToTheLevelClosestToItsKeyCard) {
    BootOnMap(game, {.level = 6, .stars = 1});
    struct {
        std::array<int, 4> starWithKeyCard;  // of levels 3 to 6, the last of which is new
        const char* offered;
    } cases[] = {
        {{1, 1, 1, 1}, "Level 6-1"}, {{1, 2, 2, 1}, "Level 4-2"}, {{3, 1, 1, 1}, "Level 6-1"},
        {{3, 1, 3, 2}, "Level 3-2"}, {{1, 1, 1, 3}, "Level 6-1"},
    };
    for (const auto& [stars, offered] : cases) {
        // Each case sets the card of all four levels anew, so nothing is left over from the case
        // before.
        for (int i = 0; i < 4; ++i) PutKeyCard(3 + i, stars[i]);
        game.Tap("PlayButton");
        EXPECT_EQ(OfferedLevel(), offered) << testing::PrintToString(stars);
        Close("LevelWindow");
    }
}

TEST_F(WorldMap, PlayLeadsToAReadyChestAndOpensNoLevel) {
    BootOnMap(game, {.level = 31, .isAtChest = true});
    // Moves the map far from the chest, so that the final check shows that Play has brought it
    // into reach.
    ScrollTo(1);
    game.Tap("PlayButton");
    EXPECT_EQ(OfferedLevel(), "");
    EXPECT_TRUE(game.CanTap("ChestButton"));
}

// A tap on a level that has its three stars offers a search instead of the level itself. The job
// replaces the star in the window, so the test then opens an ordinary level to see that the star
// comes back.
TEST_F(WorldMap, AThreeStarLevelLeadsToTheExtraJobIfThereIsOne) {
    BootOnMap(game, {.level = 43});
    game.Tap("Level42");
    game.Tap("FindJobWindow/Find");
    EXPECT_EQ(OfferedLevel(), "Level 41-3");
    EXPECT_TRUE(game.IsActive("ExtraJobBanner"));
    EXPECT_FALSE(game.IsActive("LevelWindow/Star1"));
    Close("LevelWindow");
    game.Tap("Level43");
    EXPECT_TRUE(game.IsActive("LevelWindow/Star1"));
}

TEST_F(WorldMap, WithNoJobNothingIsChosenInItsPlace) {
    BootOnMap(game, {.level = 122});
    game.Tap("Level1");
    game.Tap("FindJobWindow/Find");
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("No extra job"));
    EXPECT_EQ(OfferedLevel(), "");
}

// Calls the searches directly, without the buttons that lead to them. The same two searches that
// find nothing while the chest is closed must find 16-1 once it has been opened.
TEST_F(WorldMap, SearchesChooseOnlyOpenLevelsThatLackAStar) {
    BootOnMap(game, {.level = 16, .isAtChest = true});
    LevelFinder& finder = Named<LevelFinder>("Map");
    finder.FindExtraJobLevel();
    EXPECT_EQ(OfferedLevel(), "") << "there is no job, and level 1 has its three stars";
    finder.FindFirstLevelOfKitchen(0);
    EXPECT_EQ(OfferedLevel(), "") << "level 16 is behind the chest";
    finder.FindPizzaDeliveryLevel();
    EXPECT_EQ(OfferedLevel(), "");

    game.Tap("ChestButton");
    game.Tap("ChestReward/Claim");
    game.Tap("NewRestaurantWindow/Continue");
    Close("LevelWindow");
    finder.FindFirstLevelOfKitchen(0);
    EXPECT_EQ(OfferedLevel(), "Level 16-1");
    Close("LevelWindow");
    finder.FindPizzaDeliveryLevel();
    EXPECT_EQ(OfferedLevel(), "Level 16-1");
}

// From level 6 to 15 the hint needs no loss, at 5 it stays away even after one, and at 16 it takes
// a loss and a kitchen that still has upgrades left.
TEST_F(WorldMap, UpgradesAreHintedAtEarlyOnAndLaterOnlyAfterALoss) {
    struct {
        int level;
        bool hasLost, isFullyUpgraded, hints;
    } cases[] = {{5, true, false, false},   {6, false, false, true}, {15, false, false, true},
                 {16, false, false, false}, {16, true, false, true}, {16, true, true, false}};
    for (const auto [level, hasLost, isFullyUpgraded, hints] : cases) {
        // Each case starts from an empty data folder, so progress does not carry over. The folder
        // goes away at the end of the turn, which is why the game quits before that.
        platform::TemporaryFolder folder;
        game.options.dataFolder = folder.Path();
        BootOnMap(game, {.level = level});
        // Both states are set between the boot and the tap, as the window decides on its hint when
        // it opens.
        if (hasLost) LevelResultManager::SetLastResult(LevelResultManager::ResultState::Lose);
        KitchenUpgradeInfo::SetFullyUpgraded(1, isFullyUpgraded);
        game.Tap(fmt::format("Level{}", level));
        EXPECT_EQ(game.IsActive("UpgradeHint"), hints) << "level " << level << ", lost " << hasLost;
        game.Quit();
    }
}

// After the loss the map is about to offer level 5 again. The tap on level 4 has to win over that
// move, both in the title and in the index that a start would use, which is 3 for level 4.
TEST_F(WorldMap, TheLevelThatTheWindowShowsIsTheOneThatStarts) {
    BootOnMap(game, {.level = 5, .stars = 1});
    game.Tap("Level5");
    ReturnFromLevel(game, false);
    game.Tap("Level4");  // just before the map would move on by itself
    game.Wait(3);
    EXPECT_EQ(OfferedLevel(), "Level 4-2");
    EXPECT_EQ(CurrentLevelHolder::LevelIndex(), 3);
}

TEST_F(WorldMap, TheBoosterCardsMarksLeaveTheDoubleProfitsX2InSight) {
    BootOnMap(game, {.level = 60});
    game.Tap("PlayButton");
    ASSERT_EQ(OfferedLevel(), "Level 60-1");
    const engine::Rect icon = Named("BoosterToggles/DoubleProfit/Unlocked/Icon").WorldArea();
    // World y grows upwards, so the half from the minimum to the centre is the lower one: an icon
    // from (0, 0) to (100, 80) gives (0, 0) to (100, 40).
    const engine::Rect lowerHalf{icon.min, {icon.max.x, icon.Center().y}};  // where its picture has the x2
    for (const std::string mark : {"Stock", "Chosen", "Add"})
        EXPECT_FALSE(Named("BoosterToggles/DoubleProfit/Unlocked/" + mark).WorldArea().Overlaps(lowerHalf)) << mark;
}

// A launch without energy must leave the two boosters untouched. A launch with energy takes one of
// each: energy goes from 5 to 4 and boosters from 2 to 1.
TEST_F(WorldMap, PlaySpendsEnergyAndTheChosenBoosterOrNeither) {
    BootOnMap(game, {.level = 10});
    auto& noBurn = engine::Assets::Load<ToggleableBooster>("boosters/no_burn");
    noBurn.SetCount(2);
    Energy& energy = Energy::Instance();
    while (energy.Count() > 0) energy.Use();

    game.Tap("PlayButton");
    game.Tap("LevelWindow/NoBurn");
    game.Tap("LevelWindow/LaunchButton");
    game.Wait(1);
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
    EXPECT_EQ(noBurn.Count(), 2);

    energy.RecoveringTime().Finish();
    if (!game.CanTap("LevelWindow/LaunchButton")) game.Back();  // the energy window
    game.Tap("LevelWindow/LaunchButton");
    // A second, hurried tap on the same button; the counts below show that it costs nothing more.
    game.TryTap("LevelWindow/LaunchButton");
    game.WaitForScene();
    EXPECT_EQ(Scene(), "kitchens/burger_grill");
    EXPECT_TRUE(noBurn.IsEnabled());
    EXPECT_EQ(noBurn.Count(), 1);
    EXPECT_EQ(energy.Count(), 4);

    PreviousSceneLoader::LoadPreviousScene();
    game.WaitForScene();
    EXPECT_EQ(energy.Count(), 5) << "backing out costs nothing";
    EXPECT_EQ(OfferedLevel(), "Level 10-1");
    EXPECT_FALSE(noBurn.IsEnabled());
}

// The prompt needs both two losses and a level past the first kitchen: level 19 fails the first
// condition after one loss, and level 15 fails the second.
TEST_F(WorldMap, TwoLossesInARowPointOutABoosterAfterTheFirstKitchen) {
    BootOnMap(game, {.level = 19, .stars = 1});
    struct {
        int level, losses;
        bool prompts;
    } cases[] = {{19, 1, false}, {15, 2, false}, {19, 2, true}};
    for (auto [level, losses, prompts] : cases) {
        // The counter goes by index, so level 19 is stored under 18. It is set before the tap
        // because opening the level window brings up the prompt.
        ConsecutiveLossCount::Set(level - 1, losses);
        ScrollTo(level);
        game.Tap(fmt::format("Level{}", level));
        game.Wait(1);
        EXPECT_EQ(engine::FindFirst<TutorialProvider>()->IsOccupied(), prompts) << level << " after " << losses;
        Close("LevelWindow");
        // A prompt that held on after its window closed would spoil the next case as well.
        EXPECT_FALSE(engine::FindFirst<TutorialProvider>()->IsOccupied());
    }
}

TEST_F(WorldMap, ABubbleFreesItsBoosterOnlyFromItsLevel) {
    BootOnMap(game, {.level = 9});
    const auto isLocked = [](const char* address) { return engine::Assets::Load<Booster>(address).IsLocked(); };
    game.Tap("PuddingBubble/Bubble");
    EXPECT_TRUE(isLocked("boosters/pudding"));
    EXPECT_TRUE(game.ShowsText("Level 12-1"));

    // Makes sure the booster is locked to begin with; otherwise the check after the pop would
    // prove nothing.
    ASSERT_TRUE(isLocked("boosters/no_burn"));
    game.Tap("NoBurnBubble/Bubble");
    game.Wait(2);
    EXPECT_FALSE(isLocked("boosters/no_burn"));
    EXPECT_FALSE(game.IsActive("NoBurnBubble"));
}

// Level 120 holds the one card that is missing, so the search from the gate's window leads to it,
// and winning it removes the doors. World 2 then greets on the first visit only.
TEST_F(WorldMap, TheGateOpensWithTheLastKeyCardAndTheNewWorldIsOpenedOnce) {
    BootOnMap(game, {.level = 120});
    PutKeyCard(120, 1);
    EXPECT_FALSE(game.IsActive("ChestButton"));
    game.Tap("NextWorld");
    EXPECT_EQ(TextOf("NewWorldWindow/KeyCards/Label"), "119/120");
    game.Tap("NewWorldWindow/Find");
    EXPECT_EQ(OfferedLevel(), "Level 120-1");
    ReturnFromLevel(game, true);
    EXPECT_EQ(OfferedLevel(), "");
    EXPECT_FALSE(game.IsActive("NextWorld/Doors"));

    game.Tap("NextWorld");
    game.WaitForScene();
    EXPECT_EQ(Scene(), "worlds/world_2");
    game.Tap("NewRestaurantWindow/Continue");
    EXPECT_EQ(OfferedLevel(), "Level 121-1");
    // Read after the greeting has been paid, so the equality further down shows that coming back
    // to world 2 does not pay it again.
    const int gems = Count(CurrencyType::Gem);
    Close("LevelWindow");

    game.Tap("PreviousWorld");
    game.WaitForScene();
    EXPECT_EQ(Scene(), "worlds/world_1");
    EXPECT_FALSE(game.IsActive("ChestButton"));
    // Calls the method itself, so the check does not depend on whether the button can be tapped in
    // the first world.
    Named<WorldButton>("PreviousWorld").GoPreviousWorld();
    EXPECT_FALSE(LoadingManager::IsLoading()) << "there is no world before the first";
    game.Tap("WorldsButton");
    EXPECT_EQ(TextOf("World1/KeyCards/Label"), "120/120");
    game.Tap("World3/Locked");
    EXPECT_TRUE(game.ShowsText("Finish world 2"));
    game.Tap("WorldLockedWindow/OK");
    game.Tap("World2/Enter");
    game.WaitForScene();
    game.Wait(3);
    EXPECT_EQ(PlayerInfo::Instance().ChestLevelIndex(), 130);
    EXPECT_EQ(Count(CurrencyType::Gem), gems) << "greeted once";

    game.Restart();
    game.WaitForScene();
    EXPECT_EQ(Scene(), "worlds/world_2");
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), HasSubstr("_WN.2_RAG."));
}

// Progress beyond the last level still lands in world 6. Going on from there loads nothing, and
// Play turns back to an earlier level that lacks a star.
TEST_F(WorldMap, TheRoadEndsAfterTheSixthWorld) {
    BootOnMap(game, {.level = 721, .isAtChest = true});
    EXPECT_EQ(Scene(), "worlds/world_6");
    Named<WorldButton>("NextWorld").GoNextWorld();
    EXPECT_FALSE(LoadingManager::IsLoading());
    game.Tap("PlayButton");
    EXPECT_EQ(OfferedLevel(), "Level 681-3");
}

// The button only gives notice until level 42 is won. Coins are shared with the main map, but
// progress is not: after a win in the funfair the main index is still 42, which is level 43.
TEST_F(WorldMap, TheFunfairIsAnnouncedAndKeepsItsOwnProgress) {
    BootOnMap(game, {.level = 42});
    game.Tap("FunfairButton");
    EXPECT_TRUE(game.ShowsText("at level 43."));
    game.Tap("Notice/OK");
    game.Tap("Level42");
    ReturnFromLevel(game, true);
    Close("LevelWindow");

    game.Tap("FunfairButton");
    game.WaitForScene();
    EXPECT_EQ(Scene(), "worlds/funfair");
    EXPECT_TRUE(game.IsActive("Level2"));
    EXPECT_FALSE(game.CanTap("Level2") || game.IsActive("Level3"));
    game.Tap("Level1");
    const int coins = Count(CurrencyType::Coin);
    ReturnFromLevel(game, true, 20);
    EXPECT_EQ(LoadingManager::PreviousScene(), GameScene::Kitchen_Event_1);
    EXPECT_EQ(OfferedLevel(), "Level 2-1");
    EXPECT_EQ(Count(CurrencyType::Coin), coins + 20);

    // The first Back closes the level window and the second leaves the funfair, so a pause is
    // needed between them.
    game.Back();
    game.Wait(0.5f);
    game.Back();
    game.WaitForScene();
    EXPECT_EQ(Scene(), "worlds/world_1");
    EXPECT_EQ(PlayerInfo::LevelIndex(), 42);
}

// The first Submit comes without a star and must leave the window open. The address list is kept
// over both turns, so its size is 0 after four stars and 1 after five.
TEST_F(OnlineWorldMap, OnlyFiveStarsLeadToTheStoreAndThePromptNeverReturns) {
    game.options.settings.storePageUrl = "https://store.example/details";
    for (const int stars : {4, 5}) {
        platform::TemporaryFolder folder;
        game.options.dataFolder = folder.Path();
        BootOnMap(game, {.level = 11, .stars = 1});
        game.Tap("Level11");
        ReturnFromLevel(game, true);
        game.Tap("RatingWindow/Submit");
        game.Wait(2);
        game.Tap(fmt::format("RatingWindow/Star{}", stars));  // still there, as no star was chosen
        game.Tap("RatingWindow/Submit");
        EXPECT_EQ(openedUrls.size(), stars == 5);

        Close("LevelWindow");
        game.Tap("Level11");
        ReturnFromLevel(game, true);
        game.Wait(5);
        EXPECT_FALSE(game.IsActive("RatingWindow/Content"));
        game.Quit();
    }
    EXPECT_THAT(openedUrls, testing::ElementsAre("https://store.example/details?id=com.kitchora.game&hl=en_US"));
}

TEST_F(OnlineWorldMap, TheLevelWindowShowsARemoteGoal) {
    // Set before the boot, so that the game finds the value when it starts. The entry concerns the
    // first star of level 4, which is what the window opens with.
    sandbox.SetRemoteValue("burger_grill_goals", R"({"levels": [{"levelNumber": 4, "subLevel0Goal": 321}]})");
    BootOnMap(game, {.level = 4});
    game.Tap("Level4");
    EXPECT_EQ(TextOf("LevelWindow/Goal/Count"), "321");
}

TEST_F(OnlineWorldMap, ARestaurantThatIsNotOnTheDeviceIsFetchedByATap) {
    game.Open();
    // The label is read from the loaded assets, so the game is opened once just for that. Only
    // then can content be published under the label and the game be started properly.
    const std::string label = engine::Assets::Load<LevelList>("worlds/world_1").Kitchens().at(1)->DownloadLabel();
    game.Kill();
    sandbox.PublishLabel(label, {{"menu.txt", "pancakes"}});
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    BootOnMap(game, {.level = 17});
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsActive("BreakfastCafe/Download"); }));
    EXPECT_FALSE(game.IsActive("BreakfastCafe/Upgrade"));

    // The first fetch fails on the server's side. The progress must give way to the download
    // button again, or the player could not retry.
    sandbox.SetFault(dev::Endpoint::Content, {dev::Fault::Kind::ServerError});
    game.Tap("BreakfastCafe");
    EXPECT_TRUE(game.IsActive("BreakfastCafe/Progress"));
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsActive("BreakfastCafe/Download"); })) << "to try again";

    sandbox.SetFault(dev::Endpoint::Content, {});
    game.Tap("BreakfastCafe");
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsActive("BreakfastCafe/Upgrade"); }));
    // The tap that fetched the restaurant must not also enter it.
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::World);
}

}  // namespace
