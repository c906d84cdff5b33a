/*
 * Follows a purchase from the tap to the granted goods, through the store and the gateway, with
 * the service, the disk or the game failing on the way. Buy starts an order, Pay or CancelPayment
 * answers for the player, and the game then settles with the service, grants the goods and
 * confirms the order. Until it is confirmed the order stays in store.json or on the service's
 * pending list, from which a later start can pick it up. The tests break the chain between these
 * steps, restart on the same data folder and count gems, which must come exactly once.
 */
#include <fstream>

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "platform/device.hpp"
#include "support/online_game_test.hpp"

namespace {

using namespace Monetization::Shopping;
using dev::Endpoint;
using Kind = dev::Fault::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Purchases : public OnlineGameTest {
public:
    using OnlineGameTest::Channel;

protected:
    // Used for every launch in a test, and adds the listeners anew each time. UseChannel and the
    // options have to be set before it, because it boots the game.
    void Start() {
        BootInto("checkout");
        // Taken at the first launch only, so GemsGained counts across restarts and shows a second
        // grant of the same order.
        if (!gemsAtFirst) gemsAtFirst = Count(CurrencyType::Gem);
        ShoppingManager::PurchaseSucceeded().Add(this, [this](const std::string& id) { results.push_back(id); });
        ShoppingManager::PurchaseFailed().Add(this, [this] { results.emplace_back("failed"); });
        game.Wait(0.3f);
    }
    // The extra second gives orders left from the last run time to be settled and granted before
    // the test looks.
    void KillAndStart() {
        game.Kill();
        Start();
        game.Wait(1);
    }
    // Goes through the helper that the game's cards use; the id must be in the catalogue, since
    // the result is dereferenced unchecked.
    static void Buy(std::string_view id) { ShoppingHelper::Instance().Purchase(*ShoppingManager::Products()[id]); }
    static int Count(CurrencyType type) { return CurrencyProvider::Instance().GetCurrency(type).Count(); }
    int GemsGained() const { return Count(CurrencyType::Gem) - *gemsAtFirst; }
    // Looks for the translated text for up to a second, as a message may take some frames to
    // appear.
    bool Shows(const char* term) {
        return game.WaitUntil([&] { return game.ShowsText(engine::Localization::Translate(term)); }, 1);
    }

    /// What follows the currency in a settle request.
    static std::string Identity() {
        // The ids are read from the running game, so this has to be called while one is up.
        platform::DeviceInfo& device = platform::Device();
        return "&platform=android&userid=" + TovoAnalyticEvents::PlayerID() +
               "&gamepkg=com.kitchora.game&appversion=1.0.0&advertisingid=" + device.AdvertisingId() +
               "&appmetricaid=" + device.DeviceIdHash() + "&tenjininstallationid=" + device.InstallationId();
    }

    std::optional<int> gemsAtFirst;
    // Holds the product id of each success and "failed" for each failure, in order. An empty
    // string is a success event without a product: a check that ended with nothing granted.
    std::vector<std::string> results;
};

TEST_F(Purchases, ThroughTheStoreAreSettledThenGrantedThenConfirmed) {
    Start();
    EXPECT_EQ(GetPriceString(ShoppingManager::Products()["bundle_feast"]), "$6.99");
    Buy("bundle_feast");
    game.Step();
    EXPECT_TRUE(game.ShowsText("Weekend Feast"));
    Pay();
    ASSERT_TRUE(WaitForPurchase());

    // One settle request is enough when the service answers well; any repeat would show here.
    ASSERT_EQ(sandbox.Requests(Endpoint::Settle).size(), 1);
    EXPECT_THAT(sandbox.Requests(Endpoint::Settle)[0],
                testing::MatchesRegex("/payment/settle.php\\?store=GooglePlay&receipt=sandbox-[0-9a-f]+"
                                      "&pkg=bundle_feast&price=6.99&currency=USD" +
                                      Identity()));
    EXPECT_EQ(GemsGained(), 400);
    EXPECT_EQ(Count(CurrencyType::Coin), 5000);
    // The bundle gives 12 hours without limit; 0.01 of an hour leaves 36 seconds for the time the
    // test itself takes.
    EXPECT_NEAR(Energy::Instance().UnlimitedTime().RemainingTime().TotalHours(), 12, 0.01);
    EXPECT_TRUE(Shows("Purchase/Succeeded"));
    // The order has left the store's records, so it has been confirmed and will not come back at
    // the next start.
    EXPECT_THAT(ReadDataFile("store.json"), Not(HasSubstr("bundle_feast")));
    const std::string analytics = ReadDataFile("analytics.jsonl");
    EXPECT_THAT(analytics, HasSubstr("ShopItem:Purchased:special_bundle_feast"));
    EXPECT_THAT(analytics, HasSubstr(R"("purchase_global","fields":{"value":6.99,"currency":"USD")"));
}

TEST_F(Purchases, ThroughTheGatewayKeepToItsProtocol) {
    UseChannel(Channel::Gateway);
    Start();
    // Lets the info lines through, so that the checks on the log below also cover the most
    // talkative messages asked for.
    engine::Log::SetFilter(engine::LogLevel::info);
    EXPECT_EQ(GetPriceString(ShoppingManager::Products()["early_1"]), "19000 تومان");
    Buy("early_1");
    Pay();
    ASSERT_TRUE(WaitForPurchase());

    const std::string player = "gamepkg=com.kitchora.game&userid=" + TovoAnalyticEvents::PlayerID();
    const std::string token = sandbox.Payments().at(0).token;
    // The player sees 19000 toman but the gateway is asked for 190000 rials, ten to the toman. The
    // callback link carries the product id, which is how a returning payment is matched to its
    // product.
    EXPECT_THAT(openedUrls,
                ElementsAre(sandbox.Url() + "/payment/payment_start.php?store=Zarinpal&autoverify=1&" + player +
                            "&price=190000&displayname=%d8%a8%d8%b3%d8%aa%d9%87%d9%94+%d8%b4%d8%b1%d9%88%d8%b9"
                            "&platform=android&callbackurl=kitchora%3a%2f%2fpayment%2fearly_1"));
    EXPECT_EQ(sandbox.Requests(Endpoint::Pending).back(),
              "/payment/payment_pending.php?store=Zarinpal&platform=android&" + player);
    EXPECT_THAT(sandbox.Requests(Endpoint::Settle), ElementsAre("/payment/settle.php?store=Zarinpal&receipt=" + token +
                                                                "&pkg=early_1&price=190000&currency=IRR" + Identity()));
    EXPECT_EQ(GemsGained(), 120);
    EXPECT_THAT(game.log, testing::Contains(HasSubstr("Verify succeeded!")));
    EXPECT_THAT(game.log, testing::Contains(HasSubstr("/payment/payment_pending.php?")));
    // The player id is all it takes to ask for the player's payments.
    platform::DeviceInfo& device = platform::Device();
    // The requests are logged, as checked above, but without the token and the ids that they
    // carried.
    for (const std::string& secret : {token, TovoAnalyticEvents::PlayerID(), device.AdvertisingId(),
                                      device.DeviceIdHash(), device.InstallationId()})
        EXPECT_THAT(game.log, testing::Each(Not(HasSubstr(secret))));
    const std::string analytics = ReadDataFile("analytics.jsonl");
    EXPECT_THAT(analytics, HasSubstr("Buy_Early"));
    // The 190000 rials are reported as 0.19, a millionth of the sum.
    EXPECT_THAT(analytics, HasSubstr(R"("purchase_myc","fields":{"value":0.19,"currency":"USD")"));
}

TEST_F(Purchases, AreGrantedOnceHoweverOftenTheFocusReturns) {
    UseChannel(Channel::Gateway);
    Start();
    const auto checksBefore = sandbox.Requests(Endpoint::Pending).size();
    // A slow pending list keeps the first check under way while the focus goes and comes back
    // twice.
    sandbox.SetFault(Endpoint::Pending, {Kind::Delay, 1, 0.4f});
    Buy("gems_60");
    Pay();
    for (const bool focus : {false, true, false, true}) game.SetFocus(focus);
    game.Wait(3);

    // The first check finds the payment and the second finds nothing left, which gives the empty
    // id.
    EXPECT_THAT(results, ElementsAre("gems_60", ""));
    EXPECT_EQ(GemsGained(), 60);
    // One check for the link and one for the focus; the second return of the focus adds none.
    EXPECT_EQ(sandbox.Requests(Endpoint::Pending).size() - checksBefore, 2);
    EXPECT_EQ(sandbox.Requests(Endpoint::Settle).size(), 1);
}

TEST_F(Purchases, EndEmptyHandedWhenThePendingListCannotBeHad) {
    UseChannel(Channel::Gateway);
    Start();
    // The player pays in every round, but the game cannot learn of it, so three paid orders pile
    // up at the service.
    for (const Kind kind : {Kind::Refuse, Kind::Garbage, Kind::ServerError}) {
        sandbox.SetFault(Endpoint::Pending, {kind});
        Buy("gems_60");
        Pay();
        EXPECT_FALSE(WaitForPurchase());
    }
    EXPECT_EQ(GemsGained(), 0);

    // An empty fault makes the list answer again, and one restore then has to settle all three
    // orders: 3 * 60 = 180.
    sandbox.SetFault(Endpoint::Pending, {});
    ShoppingManager::RestorePurchases();
    game.Wait(2);
    EXPECT_EQ(GemsGained(), 3 * 60);
}

TEST_F(Purchases, AreNotGrantedAgainAfterAKillBetweenGrantingAndConfirming) {
    Start();
    std::string unconfirmed;
    // The event comes after the grant and before the confirmation, so this copy of store.json
    // still holds the order.
    ShoppingManager::PurchaseSucceeded().Add(this, [&] { unconfirmed = ReadDataFile("store.json"); });
    Buy("gems_60");
    Pay();
    ASSERT_TRUE(WaitForPurchase());
    ASSERT_THAT(unconfirmed, HasSubstr("gems_60"));

    game.Kill();
    // With the earlier copy put back, the folder looks as if the game had died in between: the
    // gems are saved and the order is open. The next start has to confirm it without granting it
    // again.
    std::ofstream(game.DataFolder() / "store.json") << unconfirmed;
    Start();
    EXPECT_EQ(GemsGained(), 60);
    EXPECT_THAT(ReadDataFile("store.json"), Not(HasSubstr("gems_60")));
}

TEST_F(Purchases, StayUnconfirmedWhileTheGoodsCannotBeSaved) {
    Start();
    // Both files have to exist before they can be renamed below.
    FileBasedPrefs::ManualySave();
    const auto folder = game.DataFolder();
    const auto blockedFiles = {"preferences.json", "saveData.json"};
    for (const char* name : blockedFiles) {
        // A folder under the file's name stops the write even for root, whom file permissions
        // would not hold back.
        std::filesystem::rename(folder / name, folder / (name + std::string(".kept")));
        std::filesystem::create_directory(folder / name);
    }
    Buy("gems_60");
    Pay();
    // The player gets the goods in this run although nothing could be saved.
    ASSERT_TRUE(WaitForPurchase());
    EXPECT_FALSE(TakeFaults().empty());

    game.Kill();
    for (const char* name : blockedFiles) {
        std::filesystem::remove(folder / name);
        // The old files know nothing of the purchase, so the gems of the killed run are gone. The
        // order was left unconfirmed and is granted anew: 60 in the end, neither 0 nor 120.
        std::filesystem::rename(folder / (name + std::string(".kept")), folder / name);
    }
    Start();
    game.Wait(1);
    EXPECT_EQ(GemsGained(), 60);
}

// The receipt that says "granted" is a preference, and the gems are in the save file: were the file written without
// it, the order would still be pending at the next start, and be granted again.
TEST_F(Purchases, AreGrantedOnceWhenOnlyTheSaveFileCanBeWritten) {
    for (const bool isFixedBeforeTheNextStart : {false, true}) {
        SCOPED_TRACE(isFixedBeforeTheNextStart ? "fixed" : "still broken");
        Start();
        // The folder is kept between the rounds, so the second one starts with the 60 gems of the
        // first.
        const int gems = GemsGained();
        // A folder under the draft's name blocks the preferences alone; the save file can still be
        // written.
        const auto blocked = game.DataFolder() / "preferences.json.tmp";
        std::filesystem::create_directory(blocked);
        Buy("gems_60");
        Pay();
        ASSERT_TRUE(WaitForPurchase());
        EXPECT_THAT(TakeFaults(), testing::Each(HasSubstr("preferences")));
        EXPECT_THAT(ReadDataFile("store.json"), Not(HasSubstr("gems_60"))) << "confirmed, since the save has been kept";

        game.Kill();
        if (isFixedBeforeTheNextStart) std::filesystem::remove(blocked);
        // The second start shows that the first left nothing open which could be granted once
        // more.
        for (int start = 0; start < 2; ++start) {
            KillAndStart();
            EXPECT_EQ(GemsGained(), gems + 60);
            TakeFaults();
        }
        game.Kill();
        // Clears the way for the next round; where the folder is already gone, remove just returns
        // false.
        std::filesystem::remove(blocked);
    }
}

TEST_F(Purchases, FailAtOnceWhenThereIsNowhereToPay) {
    UseChannel(Channel::Gateway);
    // The browser reports that it could not open, as on a desktop that has none.
    game.options.adjustDesktop = [](auto& desktop) { desktop.browser = [](auto&) { return false; }; };
    Start();
    Buy("gems_60");
    // Nothing was opened to pay in, so nothing can be on its way.
    EXPECT_THAT(results, ElementsAre("")) << "no browser";
    EXPECT_TRUE(Shows("Purchase/NoBrowser"));

    game.Quit();
    UseChannel(Channel::Store);
    // Empty settings leave the game without a payment host, so it has to give up before the store
    // sheet opens.
    game.options.settings = {};
    Start();
    Buy("gems_60");
    game.Step();
    EXPECT_THAT(results, ElementsAre("", "failed")) << "no payment host";
    EXPECT_FALSE(game.IsActive("StoreSheet/Content"));
    EXPECT_TRUE(Shows("Purchase/Failed"));

    game.Quit();
    game.options.settings = sandbox.GameSettings();
    game.Boot();
    // This boot does not go through Start, so it needs a listener of its own, whose text tells
    // this failure from the earlier ones.
    ShoppingManager::PurchaseFailed().Add(this, [this] { results.emplace_back("no catalogue"); });
    ShoppingManager::Purchase("gems_60");
    EXPECT_EQ(results.back(), "no catalogue");
    EXPECT_EQ(GemsGained(), 0);
}

TEST_F(Purchases, OutliveAFetchThatTakesTheProductAway) {
    Start();
    // A reference into the catalogue, as a card on the screen might hold it. SetData then replaces
    // the product list, and the purchase still has to give the 60 gems of the old product.
    const Product& card = ShoppingManager::GetProductsOfType("gem").at(0);
    ShoppingManager::ShoppingRemote()->SetData(
        engine::FromJson<ShoppingData>(R"({"products": [{"type": "gem", "items": [{"type": 0, "amount": 999}]}]})"));
    ShoppingHelper::Instance().Purchase(card);
    Pay();
    EXPECT_TRUE(WaitForPurchase());
    // The only product now listed has no id and an amount of 999, so a lookup by the empty id must
    // not take it for the one bought.
    ShoppingManager::PurchaseSucceeded().Raise("");
    EXPECT_EQ(GemsGained(), 60) << "nor may the empty id match the product that has none";
}

class EitherChannel : public Purchases, public testing::WithParamInterface<Purchases::Channel> {
protected:
    // The channel is chosen before the boot in Start, so each test body begins with a running
    // game.
    void SetUp() override {
        UseChannel(GetParam());
        Start();
    }
};
// The channel's enum name becomes the end of the test's name, which tells the two runs apart in
// the results.
INSTANTIATE_TEST_SUITE_P(Purchases, EitherChannel,
                         testing::Values(Purchases::Channel::Store, Purchases::Channel::Gateway),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

TEST_P(EitherChannel, ACancelledPaymentGrantsNothingAndBlocksNothing) {
    Buy("gems_60");
    CancelPayment();
    game.Wait(1);
    // The gateway looks twice: for the link, and for the focus.
    using Results = std::vector<std::string>;
    EXPECT_EQ(results, GetParam() == Channel::Store ? Results{"failed"} : Results(2, ""));
    EXPECT_EQ(GemsGained(), 0);

    // An abandoned payment must not leave the shop waiting, so another product is bought right
    // after it.
    Buy("guests_royal");
    Pay();
    EXPECT_TRUE(WaitForPurchase());
    EXPECT_TRUE(ShoppingManager::GetProductIsPurchased("guests_royal"));
    EXPECT_FALSE(ShoppingManager::GetProductIsPurchased("gems_60"));
}

TEST_P(EitherChannel, AFailedSettlementIsMadeGoodOnceAtTheNextStart) {
    // A cut-off reply is one that the service has acted on.
    const struct {
        Kind kind;
        std::size_t requests;
    } cases[] = {{Kind::ServerError, 3}, {Kind::Garbage, 3}, {Kind::CutOff, 3}, {Kind::Refuse, 1}};
    // gems carries the total from case to case, so each one starts where the last left off and the
    // fourth ends at 240. Replies that may still turn good are asked for three times in all, while
    // a refused request is sent once.
    for (int gems = 0; const auto [kind, requests] : cases) {
        SCOPED_TRACE(engine::EnumName(kind));
        const auto requestsBefore = sandbox.Requests(Endpoint::Settle).size();
        sandbox.SetFault(Endpoint::Settle, {kind});
        engine::Time::SetScale(0);  // as in a paused kitchen
        Buy("gems_60");
        Pay();
        EXPECT_FALSE(WaitForPurchase());
        EXPECT_TRUE(Shows("Purchase/Failed"));
        EXPECT_EQ(sandbox.Requests(Endpoint::Settle).size() - requestsBefore, requests);
        // Without a verdict nothing is granted yet, not even after a cut-off reply.
        EXPECT_EQ(GemsGained(), gems);

        // The service answers again before the restart, so the first start settles the open order;
        // the second must add nothing.
        sandbox.SetFault(Endpoint::Settle, {});
        gems += 60;
        for (int start = 0; start < 2; ++start) {
            KillAndStart();
            EXPECT_EQ(GemsGained(), gems);
        }
    }
}

TEST_P(EitherChannel, AKillBeforeTheVerdictLosesNothing) {
    sandbox.SetFault(Endpoint::Settle, {Kind::Delay, 1, 1});
    Buy("gems_60");
    Pay();
    // Waits until the request has reached the service, so the kill comes after settling has begun
    // and before its answer.
    ASSERT_TRUE(game.WaitUntil([&] { return !sandbox.Requests(Endpoint::Settle).empty(); }));
    ASSERT_EQ(GemsGained(), 0);
    for (int start = 0; start < 2; ++start) {
        KillAndStart();
        EXPECT_EQ(GemsGained(), 60);
    }
}

TEST_F(Purchases, ArriveWhenTheGameWasKilledWhileThePlayerPaid) {
    UseChannel(Channel::Gateway);
    Start();
    Buy("gems_60");
    game.Kill();
    // The payment is made on the page that the killed game had opened, so only the service knows
    // of it until the next start asks.
    sandbox.VisitPaymentPage(openedUrls.at(0), true);

    ++game.options.seed;  // an id that had not been saved would come out different
    Start();
    LoadingManager::SetCurrentScene(GameScene::World);  // asked for, and not there yet
    game.Wait(1);
    EXPECT_EQ(GemsGained(), 60);
}

}  // namespace
