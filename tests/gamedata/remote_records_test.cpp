#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/remote/app_info_remote.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/gift_remote.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "platform/services.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using engine::DateTime;
using Monetization::Shopping::Product;

struct OneValue : platform::RemoteConfig {
    explicit OneValue(std::string text) : text(std::move(text)) {}
    platform::Task<> Fetch() override { return platform::Task<>::Completed(); }
    bool Activate() override { return true; }
    std::string GetString(std::string_view) const override { return text; }

    std::string text;
};

class RemoteRecords : public SceneTest {
protected:
    static bool Update(AnyRemoteConfigData& record, std::string json) {
        platform::CurrentServices().remoteConfig = std::make_unique<OneValue>(std::move(json));
        return record.UpdateDataFromFirebase();
    }
};

TEST_F(RemoteRecords, MergeMemberByMemberAndReplaceListsWhole) {
    auto& boosters = Assets::Load<Boosters_Remote>("remote/boosters");
    const int waiterCost = boosters.Data().waiter.purchaseCost;
    int announcedCost = 0;
    boosters.Fetched().Add(this, [&] { announcedCost = boosters.GetBooster(CurrencyType::NoBurn)->purchaseCost; });

    EXPECT_TRUE(Update(boosters, R"({"noBurn": {"purchaseCost": 99}, "waiter": null, "unknown": 1})"));
    EXPECT_EQ(announcedCost, 99);
    EXPECT_EQ(boosters.GetBooster(CurrencyType::Waiter)->purchaseCost, waiterCost);
    EXPECT_EQ(boosters.GetBooster(CurrencyType::Gem), nullptr);
    EXPECT_THAT(platform::Prefs().GetString("remoteboosters"),
                testing::AllOf(testing::HasSubstr("waiter"), testing::Not(testing::HasSubstr("unknown"))));

    auto& bonus = Assets::Load<DailyBonus_Remote>("remote/daily_bonus");
    EXPECT_TRUE(Update(bonus, R"({"bonuses": [{"type": 1, "amount": 5}]})"));
    ASSERT_EQ(bonus.Bonuses().size(), 1);
    EXPECT_EQ(bonus.Bonuses()[0].type, CurrencyType::Coin);
}

TEST_F(RemoteRecords, TakeNothingOfAValueThatIsWrongAnywhere) {
    auto& energy = Assets::Load<Energy_Remote>("remote/energy");
    const std::string before = engine::ToJson(energy.Data());
    energy.Fetched().Add(this, [] { ADD_FAILURE() << "announced"; });

    const std::string good = R"({"recoveringCoolDown": 1, "refillCost": )";
    for (const std::string& json : std::vector<std::string>{
             "", "null", "[]", "7", good, good + R"("many"})", good + "[1]}", good + "99999999999}", good + "1e999}",
             good + std::string(100'000, '['), good + "1" + std::string(5 << 20, ' ') + "}"}) {
        EXPECT_FALSE(Update(energy, json)) << json.substr(0, 80);
        EXPECT_EQ(engine::ToJson(energy.Data()), before);
    }
    EXPECT_FALSE(energy.IsFetched());
    EXPECT_FALSE(platform::Prefs().HasKey("remoteenergy"));

    platform::Prefs().SetString("remoteenergy", good);
    energy.LoadData();
    EXPECT_EQ(engine::ToJson(energy.Data()), before);
}

TEST_F(RemoteRecords, KeepThePriceThatTheyHadInPlaceOfANegativeOne) {
    // Spending a negative price would pay the player.
    auto& boosters = Assets::Load<Boosters_Remote>("remote/boosters");
    auto& continues = Assets::Load<FailBoosters_Remote>("remote/fail_boosters");
    auto& energy = Assets::Load<Energy_Remote>("remote/energy");
    const int noBurn = boosters.GetBooster(CurrencyType::NoBurn)->purchaseCost, addTime = continues.AddTime(),
              refill = energy.RefillCost();
    ASSERT_GE(std::min({noBurn, addTime, refill}), 0);

    EXPECT_TRUE(Update(boosters, R"({"noBurn": {"purchaseCost": -50}, "waiter": {"purchaseCost": 7}})"));
    EXPECT_EQ(boosters.GetBooster(CurrencyType::NoBurn)->purchaseCost, noBurn);
    EXPECT_EQ(boosters.GetBooster(CurrencyType::Waiter)->purchaseCost, 7) << "the rest of the value is taken";
    EXPECT_TRUE(Update(continues, R"({"addTime": -1, "secondChance": 0})"));
    EXPECT_EQ(continues.AddTime(), addTime);
    EXPECT_EQ(continues.SecondChance(), 0) << "a free continue is a price";
    EXPECT_TRUE(Update(energy, R"({"refillCost": -2147483648})"));
    EXPECT_EQ(energy.RefillCost(), refill);

    // Nor does a cache from before bring one back.
    platform::Prefs().SetString("remoteenergy", R"({"recoveringCoolDown": 5, "refillCost": -9, "notifLimit": 2})");
    energy.LoadData();
    EXPECT_EQ(energy.RefillCost(), refill);
    EXPECT_EQ(energy.RecoveringTime(), 5);
}

TEST_F(RemoteRecords, HoldTheCupcakeStorageAndUpgradePricesAsTheOthers) {
    auto& cupcake = Assets::Load<Cupcake_Remote>("remote/cupcake");
    auto& storage = Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
    auto& gems = Assets::Load<Currency>("economy/gem");
    const int firstUpgrade = storage.StorageUpgradeCost();
    const int base = cupcake.BaseStorageUpgradeCost();
    ASSERT_GT(firstUpgrade, 0);

    EXPECT_TRUE(Update(cupcake, R"({"baseStorageUpgradeCost": -20, "additionalStorageUpgradeCost": 7})"));
    EXPECT_EQ(storage.StorageUpgradeCost(), firstUpgrade);
    gems.SetCount(100);
    storage.UpgradeStorage();
    EXPECT_EQ(gems.Count(), 100 - firstUpgrade) << "no free upgrade";
    EXPECT_EQ(cupcake.AdditionalStorageUpgradeCost(), 7);

    // A cache from before the hold, with a step that would take each upgrade below the last.
    platform::Prefs().SetString("remotecupcake", R"({"collectCoolDown": 9, "maxStorageCapacity": 40,
        "baseStorageUpgradeCost": -1, "additionalStorageUpgradeCost": -2147483648})");
    cupcake.LoadData();
    EXPECT_EQ(std::pair(cupcake.BaseStorageUpgradeCost(), cupcake.AdditionalStorageUpgradeCost()), std::pair(base, 7));
    EXPECT_EQ(cupcake.CupcakeCoolDown(), 9);

    auto& upgrades = Assets::Load<UpgradePrice_Remote>("remote/upgrade_price");
    upgrades.LoadData();
    EXPECT_TRUE(Update(upgrades, R"({"multiplier": -0.5})"));
    EXPECT_EQ(UpgradePrice_Remote::Multiplier(), 1) << "every upgrade would be free";
    EXPECT_TRUE(Update(upgrades, R"({"multiplier": 0.5})"));
    EXPECT_EQ(UpgradePrice_Remote::Multiplier(), 0.5f);
}

TEST_F(RemoteRecords, VersionsCompareOverTheNumbersThatBothHave) {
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
    gifts.SetData({{{"other", "a"}, {me, std::string(256, 'x')}, {me, "b"}, {me, "c"}}});

    std::vector<std::string> taken;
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
    for (const auto& [words, id] :
         {std::pair(Words{"market", "north"}, "s"), {{"east", "north"}, "n"}, {{"east"}, "gems"}}) {
        Product::SetOverrideProductIdQueries([words] { return words; });
        EXPECT_EQ(product.StoreId(), id);
    }
    EXPECT_EQ(product.FindText("toptitle"), "Best");
    EXPECT_EQ(product.StartDate(), DateTime(2027, 1, 2, 3, 4, 5));
}

}  // namespace
