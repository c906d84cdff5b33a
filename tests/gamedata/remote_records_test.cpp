/*
 * Feeds remote records good and broken JSON through a config service that gives the same text for
 * whatever key is asked, and checks what each record keeps, announces, logs and caches. A value
 * can enter a record two ways: UpdateDataFromFirebase takes a fetched one, and LoadData takes one
 * cached in the preferences under a name such as remoteenergy. The rule for prices and rewards is
 * tested on both ways: a negative number is dropped in favour of what the record already held. The
 * last tests leave the service aside and check version comparison, the order of gifts and the
 * choice of a product's store id.
 */
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/chest/chest.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/remote/app_info_remote.hpp"
#include "gamedata/remote/daily_task_remote.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/gift_remote.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "meta/flights/prize.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "monetization/shopping/shopping_remote.hpp"
#include "platform/services.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using engine::DateTime;
using Monetization::Shopping::Item;
using Monetization::Shopping::Product;

// Answers each key with one text, so a test need not know which key a record asks for. Fetch
// completes at once and Activate reports success, so neither can be the cause when a record takes
// nothing.
struct OneValue : platform::RemoteConfig {
    explicit OneValue(std::string text) : text(std::move(text)) {}
    platform::Task<> Fetch() override { return platform::Task<>::Completed(); }
    bool Activate() override { return true; }
    std::string GetString(std::string_view) const override { return text; }

    std::string text;
};

class RemoteRecords : public SceneTest {
protected:
    // Installs a new service that holds json and has the record read from it straight away. The
    // result is the record's own verdict: true when it took the value, false when it took nothing.
    // The service stays in place until the next call replaces it.
    static bool Update(AnyRemoteConfigData& record, std::string json) {
        platform::CurrentServices().remoteConfig = std::make_unique<OneValue>(std::move(json));
        return record.UpdateDataFromFirebase();
    }
};

TEST_F(RemoteRecords, MergeMemberByMemberAndReplaceListsWhole) {
    auto& boosters = Assets::Load<Boosters_Remote>("remote/boosters");
    // Copied into an int before the update, so that the later comparison is with the old cost and
    // not with the record as it then stands.
    const int waiterCost = boosters.Data().waiter.purchaseCost;
    int announcedCost = 0;
    // The price is read through the record inside the handler, so 99 shows that the new data is
    // already in place when Fetched is raised.
    boosters.Fetched().Add(this, [&] { announcedCost = boosters.GetBooster(CurrencyType::NoBurn)->purchaseCost; });

    // Three cases in one value: noBurn is set, waiter is null and the last member is one the
    // record does not know. Null leaves the waiter's cost alone, and the unknown member does not
    // make the update fail.
    EXPECT_TRUE(Update(boosters, R"({"noBurn": {"purchaseCost": 99}, "waiter": null, "unknown": 1})"));
    EXPECT_EQ(announcedCost, 99);
    EXPECT_EQ(boosters.GetBooster(CurrencyType::Waiter)->purchaseCost, waiterCost);
    // Gem is a currency but not a booster, so the lookup gives null and callers have to expect
    // that.
    EXPECT_EQ(boosters.GetBooster(CurrencyType::Gem), nullptr);
    // The cache is written from the record and is not a copy of the text received, which is why
    // the unknown member is missing from it.
    EXPECT_THAT(platform::Prefs().GetString("remoteboosters"),
                testing::AllOf(testing::HasSubstr("waiter"), testing::Not(testing::HasSubstr("unknown"))));

    auto& bonus = Assets::Load<DailyBonus_Remote>("remote/daily_bonus");
    // The list takes the length of the one received: one entry in the value leaves one in the
    // record, with nothing kept from a longer list.
    EXPECT_TRUE(Update(bonus, R"({"bonuses": [{"type": 1, "amount": 5}]})"));
    ASSERT_EQ(bonus.Bonuses().size(), 1);
    EXPECT_EQ(bonus.Bonuses()[0].type, CurrencyType::Coin);
}

TEST_F(RemoteRecords, TakeNothingOfAValueThatIsWrongAnywhere) {
    auto& energy = Assets::Load<Energy_Remote>("remote/energy");
    // The whole record as text, so that a half-applied value shows up in whichever member it
    // touched.
    const std::string before = engine::ToJson(energy.Data());
    energy.Fetched().Add(this, [] { ADD_FAILURE() << "announced"; });

    // Left open so that each case can finish it in its own way. The cooldown of 1 is valid and
    // comes first, so a reader that stored members as it went would leave that 1 behind.
    const std::string good = R"({"recoveringCoolDown": 1, "refillCost": )";
    // The cases go from no value and values that are no object, through text cut short and wrong
    // types, to numbers too large for an int or a float. The last two are 100,000 nested brackets
    // and an object padded with 5 << 20 = 5,242,880 spaces; the padded one is well-formed, so its
    // size is all that is wrong with it.
    for (const std::string& json : std::vector<std::string>{
             "", "null", "[]", "7", good, good + R"("many"})", good + "[1]}", good + "99999999999}", good + "1e999}",
             good + std::string(100'000, '['), good + "1" + std::string(5 << 20, ' ') + "}"}) {
        // The message stops at 80 characters, since two of the texts are far too long to print.
        EXPECT_FALSE(Update(energy, json)) << json.substr(0, 80);
        EXPECT_EQ(engine::ToJson(energy.Data()), before);
    }
    // A refused value leaves no trace: the record does not count as fetched, and nothing is cached
    // for the next start.
    EXPECT_FALSE(energy.IsFetched());
    EXPECT_FALSE(platform::Prefs().HasKey("remoteenergy"));

    // The cache is read as strictly as a fetched value. The text cut short is stored by hand, and
    // LoadData leaves the record as it was.
    platform::Prefs().SetString("remoteenergy", good);
    energy.LoadData();
    EXPECT_EQ(engine::ToJson(energy.Data()), before);
}

TEST_F(RemoteRecords, LogEveryUpdateThatTakesNothingAsAFailureWithItsReasonTheAbsentValueToo) {
    auto& energy = Assets::Load<Energy_Remote>("remote/energy");
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log::Written().Add(this,
                               [&](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    const std::string failed = "RemoteConfig energy update failed! error message:";
    // Three ways to take nothing: no value, a value that is no object, and a member of the wrong
    // type.
    for (const char* json : {"", "7", R"({"refillCost": "many"})"}) {
        // Emptied for each round, so that the one line expected below belongs to this update.
        lines.clear();
        EXPECT_FALSE(Update(energy, json));
        ASSERT_EQ(lines.size(), 1) << json;
        EXPECT_EQ(lines[0].first, engine::LogLevel::error) << json;
        EXPECT_THAT(lines[0].second, testing::StartsWith(failed)) << json;
        // The prefix alone would satisfy StartsWith; a longer line means that a reason follows the
        // colon.
        EXPECT_GT(lines[0].second.size(), failed.size()) << "with no reason: " << json;
    }
}

TEST_F(RemoteRecords, KeepThePriceThatTheyHadInPlaceOfANegativeOne) {
    // Spending a negative price would pay the player.
    auto& boosters = Assets::Load<Boosters_Remote>("remote/boosters");
    auto& continues = Assets::Load<FailBoosters_Remote>("remote/fail_boosters");
    auto& energy = Assets::Load<Energy_Remote>("remote/energy");
    // These old prices are what a negative one must fall back to, rather than zero.
    const int noBurn = boosters.GetBooster(CurrencyType::NoBurn)->purchaseCost, addTime = continues.AddTime(),
              refill = energy.RefillCost();
    ASSERT_GE(std::min({noBurn, addTime, refill}), 0);

    // The update still succeeds: a negative price costs its own member and no other, whereas a
    // wrong type has the whole value refused.
    EXPECT_TRUE(Update(boosters, R"({"noBurn": {"purchaseCost": -50}, "waiter": {"purchaseCost": 7}})"));
    EXPECT_EQ(boosters.GetBooster(CurrencyType::NoBurn)->purchaseCost, noBurn);
    EXPECT_EQ(boosters.GetBooster(CurrencyType::Waiter)->purchaseCost, 7) << "the rest of the value is taken";
    EXPECT_TRUE(Update(continues, R"({"addTime": -1, "secondChance": 0})"));
    EXPECT_EQ(continues.AddTime(), addTime);
    EXPECT_EQ(continues.SecondChance(), 0) << "a free continue is a price";
    // The lowest 32-bit int has no positive counterpart, so code that negated it or took its
    // absolute value would overflow.
    EXPECT_TRUE(Update(energy, R"({"refillCost": -2147483648})"));
    EXPECT_EQ(energy.RefillCost(), refill);

    // Nor does a cache from before bring one back.
    platform::Prefs().SetString("remoteenergy", R"({"recoveringCoolDown": 5, "refillCost": -9, "notifLimit": 2})");
    energy.LoadData();
    EXPECT_EQ(energy.RefillCost(), refill);
    // The cooldown of 5 comes from the same cached text as the refused -9, so the cache is held
    // member by member too.
    EXPECT_EQ(energy.RecoveringTime(), 5);
}

TEST_F(RemoteRecords, HoldTheCupcakeStorageAndUpgradePricesAsTheOthers) {
    auto& cupcake = Assets::Load<Cupcake_Remote>("remote/cupcake");
    auto& storage = Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
    auto& gems = Assets::Load<Currency>("economy/gem");
    // Two views of one price: what the storage asks for its next upgrade, and the base that the
    // record holds.
    const int firstUpgrade = storage.StorageUpgradeCost();
    const int base = cupcake.BaseStorageUpgradeCost();
    ASSERT_GT(firstUpgrade, 0);

    EXPECT_TRUE(Update(cupcake, R"({"baseStorageUpgradeCost": -20, "additionalStorageUpgradeCost": 7})"));
    EXPECT_EQ(storage.StorageUpgradeCost(), firstUpgrade);
    gems.SetCount(100);
    // The charge is read off the gem count. Had the base of -20 got through, the upgrade would
    // have cost less than before, or even added gems.
    storage.UpgradeStorage();
    EXPECT_EQ(gems.Count(), 100 - firstUpgrade) << "no free upgrade";
    EXPECT_EQ(cupcake.AdditionalStorageUpgradeCost(), 7);

    // A cache from before the hold, with a step that would take each upgrade below the last.
    platform::Prefs().SetString("remotecupcake", R"({"collectCoolDown": 9, "maxStorageCapacity": 40,
        "baseStorageUpgradeCost": -1, "additionalStorageUpgradeCost": -2147483648})");
    cupcake.LoadData();
    // The 7 is what the fetch above left, so a refused step falls back on the latest good value,
    // not on the bundled one.
    EXPECT_EQ(std::pair(cupcake.BaseStorageUpgradeCost(), cupcake.AdditionalStorageUpgradeCost()), std::pair(base, 7));
    EXPECT_EQ(cupcake.CupcakeCoolDown(), 9);

    auto& upgrades = Assets::Load<UpgradePrice_Remote>("remote/upgrade_price");
    upgrades.LoadData();
    EXPECT_TRUE(Update(upgrades, R"({"multiplier": -0.5})"));
    EXPECT_EQ(UpgradePrice_Remote::Multiplier(), 1) << "every upgrade would be free";
    // A multiplier between 0 and 1 is a discount and is taken. Since 0.5 is exact in binary, the
    // plain comparison with 0.5f holds.
    EXPECT_TRUE(Update(upgrades, R"({"multiplier": 0.5})"));
    EXPECT_EQ(UpgradePrice_Remote::Multiplier(), 0.5f);
}

TEST_F(RemoteRecords, HoldTheRewardsAsThePricesSoThatNoPaymentTakesFromThePlayer) {
    auto& ads = Assets::Load<Ad_Remote>("remote/ads");
    auto& chest = Assets::Load<Chest_Remote>("remote/chest");
    auto& bonus = Assets::Load<DailyBonus_Remote>("remote/daily_bonus");
    auto& tasks = Assets::Load<DailyTask_Remote>("remote/daily_tasks");
    auto& shop = Assets::Load<Monetization::Shopping::Shopping_Remote>("shopping/catalogue");
    auto& gifts = Assets::Load<Gift_Remote>("remote/gifts");
    auto& tip = Assets::Load<Tip_Remote>("remote/tip");
    const std::string me = TovoAnalyticEvents::PlayerID();
    // This player gets a good gift of 50 first, so that the negative one further down has an
    // amount to fall back on.
    gifts.SetData(engine::FromJson<Gift_RemoteData>(
        R"({"gifts": [{"player_id": ")" + me +
        R"(", "gift_id": "g", "shopItem": {"items": [{"type": 0, "amount": 50}]}}]})"));

    // Looks the product up again on each call, because an update or a load may have replaced the
    // list of products.
    const auto feast = [&] { return shop.Products()["bundle_feast"]->Items(); };
    // Passes each amount on as it stands with no check of its own, so that what protects the
    // player has to be the record.
    const auto payItems = [](const std::vector<Item>& items, int times = 1) {
        for (const Item& item : items) GrantPrize(item.type, times * item.amount, {});
    };
    // One row for each record. The lambdas refer to the records rather than copying them, so
    // amounts gives the state at the time of the call, before and after an update alike.
    const struct {
        AnyRemoteConfigData& record;
        std::string negative;  // fetched, then cached by a run from before the hold
        std::function<std::vector<float>()> amounts;
        std::function<void()> pay;  // as the game pays them
    } cases[] = {
        {ads, R"({"freeGems": -2, "freeCoins": -100, "dailyBonusMultiplier": -2})",
         [&] {
             return std::vector<float>{float(ads.FreeGems()), float(ads.FreeCoins()),
                                       float(ads.DailyBonusMultiplier())};
         },
         [&] {
             GrantPrize(CurrencyType::Gem, ads.FreeGems(), {});
             GrantPrize(CurrencyType::Coin, ads.FreeCoins(), {});
         }},
        {chest, R"({"minReward": -1000, "additionalReward": -1, "rewardPerLevel": -0.5, "maxReward": -5})",
         [&] {
             return std::vector<float>{float(chest.MinReward()), float(chest.AdditionalReward()),
                                       chest.RewardPerLevel(), float(chest.MaxReward())};
         },
         [] { Assets::Load<Chest>("player/chest").AddReward(); }},
        {bonus, R"({"bonuses": [{"type": 1, "amount": -150}, {"type": 0, "amount": -3}]})",
         [&] { return std::vector<float>{float(bonus.Bonuses().at(0).amount), float(bonus.Bonuses().at(1).amount)}; },
         [&] {
             // A multiplier of -2 and an amount of -150 would pay +300, so two bad values could
             // hide each other here. The amounts are therefore also compared one by one.
             for (const DailyBonusItemData& day : bonus.Bonuses())
                 GrantPrize(day.type, ads.DailyBonusMultiplier() * day.amount, {});
         }},
        {tasks,
         R"({"tasks": [{"type": "pass", "count": 5, "coin": -150}], "taskBonuses": [{"type": 0, "amount": -5}],
            "achievementRewards": [-3]})",
         [&] {
             return std::vector<float>{float(tasks.Tasks().at(0).coin), float(tasks.TaskBonuses().at(0).amount),
                                       float(tasks.AchievementRewards().at(0))};
         },
         [&] {
             GrantPrize(CurrencyType::Coin, tasks.Tasks().at(0).coin, {});
             payItems(tasks.TaskBonuses());
             GrantPrize(CurrencyType::Gem, tasks.AchievementRewards().at(0), {});
         }},
        {shop,
         R"({"products": [{"itemId": "bundle_feast", "items": [{"type": 0, "amount": -400}, {"type": 1, "amount": -1}]}]})",
         [&] { return std::vector<float>{float(feast().at(0).amount), float(feast().at(1).amount)}; },
         [&] { ShoppingHelper::Instance().RecieveItems(*shop.Products()["bundle_feast"]); }},
        {gifts,
         R"({"gifts": [{"player_id": ")" + me +
             R"(", "gift_id": "g", "shopItem": {"items": [{"type": 0, "amount": -50}]}}]})",
         [&] { return std::vector<float>{float(gifts.PrivateGift_Info().value().shopItem.Items().at(0).amount)}; },
         [&] { payItems(gifts.PrivateGift_Info()->shopItem.Items()); }},
        {tip, R"({"tip": -3})", [&] { return std::vector<float>{tip.Tip()}; }, [] {}},
    };
    auto& coins = Assets::Load<Currency>("economy/coin");
    auto& gems = Assets::Load<Currency>("economy/gem");
    for (const auto& [record, negative, amounts, pay] : cases) {
        SCOPED_TRACE(record.RemoteKey());
        // Read before anything is sent, and expected again after both the fetched and the cached
        // value.
        const std::vector<float> had = amounts();
        ASSERT_THAT(had, testing::Each(testing::Ge(0)));

        EXPECT_TRUE(Update(record, negative));
        EXPECT_EQ(amounts(), had) << "fetched";
        // Set anew in each round, so that what one record pays cannot cover what another takes.
        coins.SetCount(1000);
        gems.SetCount(1000);
        pay();
        // At least 1000 and not more than it, because a record may pay nothing in one of the two
        // currencies.
        EXPECT_GE(coins.Count(), 1000);
        EXPECT_GE(gems.Count(), 1000);

        // Overwrites the cache that the update above left, then goes the second way in, through
        // LoadData.
        platform::Prefs().SetString(record.PreferenceKey(), negative);
        record.LoadData();
        EXPECT_EQ(amounts(), had) << "cached";
    }

    // A reward of nothing is a reward, and a day that is new has none of its own to keep.
    EXPECT_TRUE(Update(ads, R"({"freeGems": 0, "freeCoins": -1})"));
    // The coins stay at the 100 that the record had all along, while the 0 gems are taken as sent.
    EXPECT_EQ(std::pair(ads.FreeGems(), ads.FreeCoins()), std::pair(0, 100));
    EXPECT_TRUE(Update(
        bonus, R"({"bonuses": [{"type": 1, "amount": 5}, {"type": 0, "amount": 6}, {"type": 0, "amount": -7}]})"));
    // The list held two days before, so the third has no amount at its position to fall back on
    // and -7 becomes 0.
    EXPECT_THAT(bonus.Bonuses(), testing::ElementsAre(testing::Field(&DailyBonusItemData::amount, 5),
                                                      testing::Field(&DailyBonusItemData::amount, 6),
                                                      testing::Field(&DailyBonusItemData::amount, 0)));
}

TEST_F(RemoteRecords, VersionsCompareOverTheNumbersThatBothHave) {
    // Versions are compared number by number: 1.3 beats 1.2.9 at the second one, and 1.10.2 beats
    // 1.9.9 because 10 is more than 9. For 1.3 against 1.3.0 the two shared numbers are equal and
    // the rest is ignored, so neither is bigger. Text with no number is never bigger, nor is
    // 2.99999999999, although its 2 is above 1: a number that does not fit spoils the whole
    // version.
    const struct {
        const char *remote, *running;
        bool isBigger;
    } cases[] = {
        {"1.3", "1.2.9", true},          {"1.3", "1.3.0", false},   {"1.2.1", "1.2", false},
        {"v1.10.2-beta", "1.9.9", true}, {"1.2.9", "2.0.0", false}, {"2.", "1.0.0", true},
        {"soon", "1.0.0", false},        {"", "1.0.0", false},      {"2.99999999999", "1.0.0", false},
    };
    for (const auto [remote, running, isBigger] : cases)
        EXPECT_EQ(AppInfo_RemoteConfigData::IsBigger(remote, running), isBigger) << remote << " against " << running;
}

TEST_F(RemoteRecords, GiftsAreOfferedInOrderOnceEachAndOnlyToTheirPlayer) {
    auto& gifts = Assets::Load<Gift_Remote>("remote/gifts");
    const std::string me = TovoAnalyticEvents::PlayerID();
    // The first gift belongs to someone else and the second has an id of 256 characters; both are
    // passed over, and b and c follow in the order of the list.
    gifts.SetData({{{"other", "a"}, {me, std::string(256, 'x')}, {me, "b"}, {me, "c"}}});

    std::vector<std::string> taken;
    // Limited to five tries, so that a gift which stayed on offer after being consumed would fail
    // the comparison instead of looping for ever.
    for (int tries = 0; tries < 5 && gifts.PrivateGift_isAvailable(); ++tries) {
        taken.push_back(gifts.PrivateGift_Info()->gift_id);
        gifts.Gift_Consume(*gifts.PrivateGift_Info());
    }
    EXPECT_THAT(taken, testing::ElementsAre("b", "c"));
}

TEST_F(RemoteRecords, AProductTakesTheIdOfTheFirstStoreWordThatMatches) {
    const auto product = engine::FromJson<Product>(R"({"itemId": "gems", "startDate": "2027-01-02T03:04:05.5Z",
        "texts": [{"tag": "TopTitle", "key": "Best"}],
        "productIdOverrides": [{"store": "NORTH", "productId": "n"}, {"store": "SouthMarket", "productId": "s"}]})");
    EXPECT_EQ(product.StoreId(), "gems");
    using Words = std::vector<std::string>;
    // The order of the words decides, not that of the overrides. Market comes first in the first
    // case and is found within SouthMarket whatever the case of the letters, so s wins although
    // NORTH is listed earlier. East matches nothing, so north gives n in the second case, and the
    // itemId remains in the third.
    for (const auto& [words, id] :
         {std::pair(Words{"market", "north"}, "s"), {{"east", "north"}, "n"}, {{"east"}, "gems"}}) {
        // The query is static and so holds for each product until it is replaced. The lambda
        // copies the words, as it outlives this round of the loop.
        Product::SetOverrideProductIdQueries([words] { return words; });
        EXPECT_EQ(product.StoreId(), id);
    }
    // Stored as TopTitle and found as toptitle: tags are compared without regard to case.
    EXPECT_EQ(product.FindText("toptitle"), "Best");
    // The half second is dropped, and the hour is taken as written.
    EXPECT_EQ(product.StartDate(), DateTime(2027, 1, 2, 3, 4, 5));
}

}  // namespace
