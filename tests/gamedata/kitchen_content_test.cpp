/*
 * Loads a small diner, at times with a piece of its text swapped for another, and checks how its
 * level lines, dishes, unlocks and upgrades come out. LoadDiner has to run before Diner looks an
 * item up by name. Upgrade states and locks are kept in the saved preferences, which several tests
 * read or write directly. The level-line tests need no diner and call the parser alone.
 */
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "gamedata/upgrades/dispenser_parameters.hpp"
#include "gamedata/upgrades/place_manager_parameters.hpp"
#include "test_kitchen.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Upgrades::UpgradeItem;
using enum Upgrades::UpgradeItemType;
// The enumerator shares its name with the C library's time function, so the tests use this alias
// for it.
constexpr auto seconds = Upgrades::UpgradeItemType::time;

TEST(LevelLines, SayEverythingAboutAStageAndCanBeWrittenBack) {
    const std::string line = "customers=12 likes=9 gap=1.5-4 patience=22 noTrash gems=2 key | 0 3+1+1 2";
    // Rules stand left of the bar, orders right of it. A space parts two orders and a plus joins
    // the dishes of one, so 3+1+1 is one order of three dishes.
    const auto rules = SubLevel::Rules::Parse(line);
    EXPECT_EQ(rules, (SubLevel::Rules{.myLimitType = SubLevel::LimitType::customerCount,
                                      .customerLimit = 12,
                                      .mySecondaryLimitType = SubLevel::SecondaryLimitType::noTrash,
                                      .myGoalType = SubLevel::GoalType::likes,
                                      .goalAmount = 9,
                                      .gemReward = 2,
                                      .timeBetweenCustomers = {1.5f, 4},
                                      .customerPatience = 22,
                                      .holdsKeyCard = true,
                                      .orderList = {{{0}}, {{3, 1, 1}}, {{2}}}}));
    // ToLine must give back the same text, word order included. The second line adds a time limit,
    // a goal of dishes and endless patience.
    for (const std::string& written : {line, std::string("time=45 dishes=5 gap=3-5 patience=infinite | 0")})
        EXPECT_EQ(SubLevel::Rules::Parse(written).ToLine(), written);
}

TEST(LevelLines, RefuseWhatADesignerMistyped) {
    // In turn: no limit, two limits, no goal, no orders, a unit after a number, a negative goal,
    // an unknown word, nothing between two pluses, and nan, which common number parsers accept.
    for (const char* line :
         {"coins=5 | 0", "time=5 customers=5 coins=5 | 0", "time=5 | 0", "time=5 coins=5", "time=5s coins=5 | 0",
          "time=5 coins=-5 | 0", "time=5 coins=5 noburn | 0", "time=5 coins=5 | 0++1", "time=5 coins=5 gap=nan | 0"})
        EXPECT_THROW(SubLevel::Rules::Parse(line), std::invalid_argument) << line;
}

using KitchenContent = KitchenContentTest;

TEST_F(KitchenContent, NamesTheLineOfABrokenLevel) {
    EXPECT_THAT([] { LoadDiner({{"coins=50", "coin=50"}}); },
                testing::ThrowsMessage<engine::ContentError>(HasSubstr("diner.yaml:10: unknown word 'coin=50'")));
}

TEST_F(KitchenContent, NamesADishByItsIngredientsInDictionaryOrderAndPricesItAsUpgraded) {
    const KitchenDatabase& database = LoadDiner();
    EXPECT_EQ(database.GetIdFromIndex(0), "cheeseToast");
    EXPECT_EQ(database.GetIdFromIndex(-1), "");
    EXPECT_EQ(database.GetPrice("Soup"), 0);

    EXPECT_EQ(database.GetPrice("cheeseToast"), 5);
    // The dispenser's first step lifts toast from 3 to 5, so the dish rises by the same 2, from 5
    // to 7.
    Diner<Upgradable>("toast_tub").ApplyUpgrade();
    EXPECT_EQ(database.GetPrice("cheeseToast"), 7);
}

TEST_F(KitchenContent, ARemoteGoalReplacesTheAuthoredOneUnlessItIsNegative) {
    const KitchenLevelList& list = LoadDiner().LevelList();
    // A row holds the level number and then one goal per sub-level. 0 counts as a real goal, -1
    // keeps the authored 50, and 75 replaces the last one. Level 41 has no row and keeps its own
    // goals.
    list.LevelRemote()->SetData({{{42, 0, -1, 75}}});
    const auto goalsOf = [&](int number) {
        const Level& level = *list.FindLevel(number);
        return std::array{level.GetSubLevel(0)->GoalAmount(), level.GetSubLevel(1)->GoalAmount(),
                          level.GetSubLevel(2)->GoalAmount()};
    };
    EXPECT_THAT(goalsOf(41), ElementsAre(10, 20, 30));
    EXPECT_THAT(goalsOf(42), ElementsAre(0, 50, 75));
}

TEST_F(KitchenContent, KnowsWhereEachItemIsFirstUsed) {
    EXPECT_EQ(LoadDiner().GetUpgradables().size(), 4);
    // Sub-levels count from 1 here, while GetSubLevel counts from 0. Nothing uses the olives,
    // which gives -1 and 0.
    const struct {
        const char* item;
        int level, subLevel;
    } cases[] = {{"toaster", 41, 1}, {"tea", 42, 3}, {"cheese", 43, 2}, {"olives", -1, 0}};
    for (auto [item, level, subLevel] : cases) {
        EXPECT_EQ(Diner<Upgradable>(item).UnlockLevel(), level) << item;
        EXPECT_EQ(Diner<Upgradable>(item).UnlockSublevel(), subLevel) << item;
    }
}

TEST_F(KitchenContent, AStageUnlocksWhatItsOrdersNeedAndOnlyNewsReopensTheUpgrades) {
    const KitchenDatabase& database = LoadDiner();
    const SubLevel& toastAndTea = *database.LevelList().FindLevel(42)->GetSubLevel(2);
    for (const bool isFirstTime : {true, false}) {
        // The flag is set afresh in both rounds. The first round unlocks something and so clears
        // it; the second finds nothing new and must leave it true.
        KitchenUpgradeInfo::SetFullyUpgraded(4, true);
        toastAndTea.UnlockAllNecessaryIngredients(database);
        EXPECT_EQ(FileBasedPrefs::GetBool("fullyUpgraded_4"), !isFirstTime);
    }
    EXPECT_FALSE(FileBasedPrefs::GetBool("isLocked_Tea", true));
    EXPECT_TRUE(Diner<Upgradable>("toaster").IsRecentlyUnlocked());
    EXPECT_TRUE(Diner<Upgradable>("cheese").IsLocked());

    // Locking the ingredient also locks its toaster and takes back the mark of being recently
    // unlocked.
    EXPECT_TRUE(Diner<IngredientParameters>("toast").Lock());
    EXPECT_TRUE(Diner<Upgradable>("toaster").IsLocked());
    EXPECT_FALSE(Diner<Upgradable>("toaster").IsRecentlyUnlocked());
}

TEST_F(KitchenContent, TheCheckFindsEachBrokenRule) {
    // Each row spoils one rule of a sound diner. TEA clashes with Tea, so case does not tell names
    // apart. The Serve or Bake part of the class name goes into the save key, so turning one into
    // the other makes two places use the same key.
    const struct {
        const char *from, *to, *problem;
    } cases[] = {
        {"ingredientName: Olives", "ingredientName: TEA", "is taken by"},
        {"mainUpgrades: [{ingredientPrice: 5}, ", "mainUpgrades: [", "has 1 upgrades, but its dispenser has 2"},
        {"{ingredients: [toast]}", "{ingredients: [cheese, toast]}", "two dishes have the id 'cheeseToast'"},
        {"| 1+2]", "| 1+3]", "orders dish 3"},
        {"| 1+2]", "| 1+2+1+2]", "more dishes than the bubble has slots"},
        {"customers=3", "customers=1", "a customer limit is at least 2"},
        {"coins=10 key", "coins=10", "exactly one key"},
        {"ServePlaceManagerParameters", "BakePlaceManagerParameters", "share the save key"},
    };
    const auto problemsWith = [&](const char* from, const char* to) {
        game.Open();
        LoadDiner({{from, to}});
        std::vector<std::string> problems;
        for (engine::Entity* entity : engine::Assets::Loaded()) entity->Check(problems);
        return problems;
    };
    EXPECT_THAT(problemsWith("", ""), testing::IsEmpty());
    // A single matcher also demands that the break sets off no second complaint.
    for (auto [from, to, problem] : cases) EXPECT_THAT(problemsWith(from, to), ElementsAre(HasSubstr(problem)));
}

using KitchenUpgrades = KitchenContentTest;

TEST_F(KitchenUpgrades, ADispenserTakesItsIngredientUpTheLadderAndStopsAtTheTop) {
    LoadDiner();
    auto& tub = Diner<IngredientDispenserParameters>("toast_tub");

    // 2.6 s and 2.5 s show as 3 and 2; 2.4 s is 2 again. Prices of 125 and 135 round to the even ten.
    EXPECT_EQ(tub.NextUpgradeInfo(nullptr).price, 120);
    EXPECT_THAT(tub.NextUpgradeInfo(nullptr).upgradeItems,
                ElementsAre(UpgradeItem{3, 2, seconds}, UpgradeItem{1, 2, count}, UpgradeItem{3, 5, price}));
    tub.ApplyUpgrade();
    EXPECT_EQ(tub.NextUpgradeInfo(nullptr).price, 140);
    // The second step goes from 2.5 s to 2.4 s, which both show as 2, while count and price stay
    // put. That leaves no change to list.
    EXPECT_THAT(tub.NextUpgradeInfo(nullptr).upgradeItems, testing::IsEmpty());
    EXPECT_EQ(tub.Ingredient().NotBakedSprite(true)->name, "ui/icon_dish");

    tub.ApplyUpgrade();
    tub.ApplyUpgrade();
    // The ladder has two steps and the state is the index of the last one taken, so the third call
    // leaves it at 1.
    EXPECT_EQ(FileBasedPrefs::GetInt("UpgradeState_ToastIngredientDispenserManager"), 1);
    EXPECT_FALSE(tub.HasUpgradesLeft());
    EXPECT_THAT(tub.NextUpgradeInfo(nullptr).upgradeItems,
                ElementsAre(UpgradeItem{2, 2, seconds}, UpgradeItem{2, 2, count}, UpgradeItem{5, 5, price}));
    EXPECT_EQ(tub.Ingredient().NotBakedSprite(true)->name, "ui/icon_star");

    tub.ResetUpgrade();
    EXPECT_EQ(tub.Ingredient().Price(), 3);
}

TEST_F(KitchenUpgrades, TakeTheRemotePriceOfTheStepAndTheMultiplier) {
    LoadDiner();
    auto& tub = Diner<Upgradable>("toast_tub");
    EXPECT_EQ(tub.UpgradeRemoteKey(), "ToastDispenser");
    const UpgradableUpgradePrice_RemoteData freeFirstStep{"ToastDispenser", {0}};
    // A remote price of 0 is a price, not a missing one. The list has no second entry, so the next
    // step falls back to the authored 140.
    EXPECT_EQ(tub.NextUpgradeInfo(&freeFirstStep).price, 0);
    tub.ApplyUpgrade();
    EXPECT_EQ(tub.NextUpgradeInfo(&freeFirstStep).price, 140);

    auto& multiplier = engine::Assets::Load<UpgradePrice_Remote>("remote/upgrade_price");
    multiplier.SetData({1.5f});
    multiplier.LoadData();
    EXPECT_EQ(Diner<Upgradable>("toaster").NextUpgradeInfo(nullptr).price, 150);
}

TEST_F(KitchenUpgrades, AStoredStateBeyondTheLadderCountsAsItsTop) {
    LoadDiner();
    // The states are written after the diner has loaded, so the objects must still heed the
    // preferences by then. 7 lies past the end of the ladders; used as an index as it stands, it
    // would reach outside them.
    for (const char* key :
         {"UpgradeState_ToastBakePlaceManager", "UpgradeState_TeaIngredient", "UpgradeState_ToastServePlaceManager"})
        FileBasedPrefs::SetInt(key, 7);

    EXPECT_THAT(Diner<Upgradable>("toaster").NextUpgradeInfo(nullptr).upgradeItems,
                ElementsAre(UpgradeItem{2, 2, count}, UpgradeItem{0, 0, seconds}));
    EXPECT_EQ(Diner<IngredientParameters>("tea").Price(), 6);
    EXPECT_EQ(Diner<PlaceManagerParameters>("counter").UnlockedCount(), 3);
}

}  // namespace
