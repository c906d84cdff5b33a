/*
 * Exercises the simulated store and ad network through the handlers a game would add. Store tests
 * go through Open, which reboots on the same folder, and Buy, which starts a purchase and answers
 * its sheet; results arrive in pending or failures. The ad test boots once per case and compares
 * the sequence of events heard.
 */
#include <gmock/gmock.h>

#include "platform_run.hpp"

namespace platform {
namespace {

using testing::ElementsAre;

class SandboxStoreTest : public PlatformRun {
protected:
    /// Restarts, connects, and returns what is owned.
    std::vector<StoreOrder> Open(bool hasSheet = true) {
        Boot();
        // Only pending starts afresh; failures keeps its reasons across restarts, so a test can
        // compare the whole sequence at its end.
        pending.clear();
        // With nobody listening for the sheet, a purchase fails as PurchasingUnavailable.
        if (hasSheet) StoreSheet().asked.Add(this, [] {});
        Store().purchasePending.Add(this, [this](const StoreOrder& order) { pending.push_back(order); });
        Store().purchaseFailed.Add(this, [this](const FailedOrder& order) { failures.push_back(order.reason); });
        Finish(
            Store().FetchProducts({{"gems", ProductKind::Consumable, "4.99"}, {"chef", ProductKind::NonConsumable}}));
        const auto owned = Finish(Store().FetchPurchases());
        Step();
        return owned.Result();
    }

    void Buy(const std::string& id, bool pays = true) {
        Store().Purchase(id);
        StoreSheet().Answer(pays);
        StoreSheet().Answer(true);  // a double tap
        Step();
    }

    std::vector<StoreOrder> pending;
    std::vector<PurchaseFailureReason> failures;
};

TEST_F(SandboxStoreTest, APaidOrderComesBackUntilItIsConfirmed) {
    Open();
    Buy("gems");
    ASSERT_EQ(pending.size(), 1u);
    const std::string receipt = pending[0].transactionId;
    // The first order is still unconfirmed, so a second purchase brings back the same transaction
    // instead of a new charge.
    Buy("gems");
    EXPECT_EQ(pending.at(1).transactionId, receipt) << "charged twice";

    Open();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].transactionId, receipt);
    EXPECT_EQ(pending[0].product.price, "4.99");
    Store().Confirm(pending[0]);

    // Once confirmed, a consumable is neither owned nor pending after a restart.
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(pending.empty());
}

TEST_F(SandboxStoreTest, EveryPurchaseThatIsNotPaidFailsWithItsReason) {
    Open();
    Buy("chef");
    Store().Confirm(pending.at(0));
    // Confirming a non-consumable leaves it owned, which makes the next purchase of it a
    // duplicate.
    EXPECT_EQ(Open().at(0).product.id, "chef");

    Buy("chef");
    Buy("nothing");
    Buy("gems", false);
    EXPECT_TRUE(pending.empty());
    Open(false);
    Buy("gems");
    using enum PurchaseFailureReason;
    EXPECT_THAT(failures, ElementsAre(DuplicateTransaction, ProductUnavailable, UserCancelled, PurchasingUnavailable));
}

using HouseAds = PlatformRun;

TEST_F(HouseAds, RewardOnlyARewardedAdThatRanToItsEnd) {
    struct {
        AdFormat format;
        AdRefill refill;
        bool hasCard, runsToItsEnd;
        const char* heard;
    } const cases[] = {{AdFormat::Rewarded, AdRefill::OnRequest, true, true, "loaded rewarded closed "},
                       {AdFormat::Rewarded, AdRefill::Automatic, true, false, "loaded closed loaded "},
                       {AdFormat::Interstitial, AdRefill::OnRequest, true, true, "loaded closed "},
                       {AdFormat::Rewarded, AdRefill::OnRequest, false, true, "loaded failed "}};
    // A show uses up the ad even when it fails for want of a card; only the automatic refill loads
    // another, hence the second "loaded" in the case that is closed early.
    for (const auto& [format, refill, hasCard, runsToItsEnd, expected] : cases) {
        Boot();
        std::string heard;
        AdNetwork& network = Ads("north");
        network.loaded.Add(this, [&] { heard += "loaded "; });
        network.rewarded.Add(this, [&] { heard += "rewarded "; });
        network.closed.Add(this, [&] { heard += "closed "; });
        network.showFailed.Add(this, [&] { heard += "failed "; });
        if (hasCard) HouseAdCard().asked.Add(this, [] {});

        Finish(network.Initialize("key"));
        network.Load(format, "spot", refill);
        Step();
        EXPECT_FALSE(Ads("south").IsLoaded("spot"));
        network.Show("spot");
        HouseAdCard().Answer(runsToItsEnd);
        Step();
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(network.IsLoaded("spot"), refill == AdRefill::Automatic);
    }
}

}  // namespace
}  // namespace platform
