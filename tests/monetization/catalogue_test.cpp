/*
 * Checks the shop's data at its edges: price texts, the payment service's replies, and the product
 * list in both channels. The first tests call the parsers directly on made-up replies, where an
 * empty optional means that the reply settles nothing, which is different from a clear no. The
 * Catalogue tests boot the whole game, quit it and boot it again under another channel to compare
 * what is sold and what is sent.
 */
#include "monetization/shopping/payment_service.hpp"
#include "monetization/shopping/shopping_engine.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "support/online_game_test.hpp"

namespace {

using namespace Monetization;
using namespace Monetization::Shopping;

TEST(Prices, AreReadFromAnyScriptAndWrittenPlainly) {
    // Only the digits count, in whatever script, and every separator is dropped, the decimal point
    // too, so 1.99 gives 199. Text without digits gives 0, and so does a number of 20 digits,
    // which is more than 64 bits hold.
    const std::pair<const char*, const char*> cases[] = {{"25,000", "25000"},
                                                         {"۱۲٬۰۰۰ تومان", "12000"},
                                                         {"٩٥٠", "950"},
                                                         {"1.99", "199"},
                                                         {"free", "0"},
                                                         {"", "0"},
                                                         {"100,000,000,000,000", "100000000000000"},
                                                         {"99999999999999999999", "0"}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ShoppingEngine::ToNumber(text).ToString(), number) << text;

    // The trailing zero is kept, and a small value is written out in full and not with an
    // exponent.
    EXPECT_EQ(Decimal::Parse("4.90").ToString(), "4.90");
    EXPECT_EQ(Decimal(5).DividedByPowerOfTen(5).ToString(), "0.00005");
}

platform::HttpReply Reply(std::string body, int status = 200) {
    return {platform::HttpResult::Success, status, std::move(body)};
}

TEST(PaymentReplies, GiveAVerdictOnlyByABooleanStatus) {
    EXPECT_EQ(PaymentService::ReadVerdict(Reply(R"({"status": true})")), true);
    EXPECT_EQ(PaymentService::ReadVerdict(Reply(R"({"status": false})")), false);
    // Any other status than 200 gives no verdict, even with a body that says true, so the payment
    // stays undecided and is not refused.
    EXPECT_EQ(PaymentService::ReadVerdict(Reply(R"({"status": true})", 202)), std::nullopt);
    for (const char* body : {R"({"ok": true})", R"({"status": "true"})", R"({"status": 1})", "[true]", "<html>", ""})
        EXPECT_EQ(PaymentService::ReadVerdict(Reply(body)), std::nullopt) << body;
}

TEST(PaymentReplies, ListOnlyThePaymentsThatCanBeSettled) {
    const auto payments = PaymentService::ReadPendingPayments(Reply(R"({"status": true, "data": [
        {"user_callback": "kitchora://payment/gems_60", "payment_token": "a"},
        {"user_callback": "kitchora://payment/", "payment_token": "no product"},
        {"user_callback": "kitchora://payment", "payment_token": "no path"},
        {"user_callback": "gems/60", "payment_token": "no address"},
        {"user_callback": "kitchora://payment/no_token"}, 7, null,
        {"user_callback": "kitchora://payment/early_1?state=a/b", "payment_token": 12}]})"));
    // The product is the path after the host, with the query cut off before slashes are looked at:
    // early_1?state=a/b gives early_1. Entries without product, address or token are passed over,
    // and the numeric token 12 becomes text.
    EXPECT_EQ(payments, (std::vector<PaymentService::PendingPayment>{{"gems_60", "a"}, {"early_1", "12"}}));

    // A refused list or one of the wrong shape gives no list at all, which a caller can tell from
    // an empty one.
    for (const char* body : {R"({"status": false, "data": []})", R"({"status": true, "data": {}})"})
        EXPECT_FALSE(PaymentService::ReadPendingPayments(Reply(body))) << body;
}

TEST(PaymentReplies, SendATokenOfDigitsBackAsItCame) {
    // A rounded token names no payment, which could then never be settled.
    for (const std::string token :
         {"12345678901234567890123", "18446744073709551615", "-9223372036854775808", "1.50", "2e3", "7"}) {
        // The token stands in the JSON without quotes, as a number. Read as a double, the 23
        // digits would be rounded, 1.50 would lose its zero and 2e3 would turn into 2000.
        const auto payments = PaymentService::ReadPendingPayments(
            Reply(R"({"status": true, "data": [{"user_callback": "kitchora://payment/gems_60", "payment_token": )" +
                  token + "}]}"));
        ASSERT_TRUE(payments && payments->size() == 1) << token;
        EXPECT_EQ(payments->front().token, token);
    }
}

using Catalogue = OnlineGameTest;

TEST_F(Catalogue, HasAPriceForEverythingInBothChannels) {
    std::map<std::string, double> dollars;
    BootInto("checkout");
    for (const Product& product : ShoppingManager::Products())
        dollars[product.ProductId()] = GetPrice(&product).ToDouble();
    // The dollar prices are copied by product id first, since the second boot has its own
    // catalogue.
    game.Quit();

    UseChannel(Channel::Gateway);
    BootInto("checkout");
    // A product at 0.99 dollars may cost from 18,612 to 19,602 here. One that had no dollar price
    // would divide by 0 and fail the check too.
    for (const Product& product : ShoppingManager::Products())
        EXPECT_NEAR(GetPrice(&product).ToDouble() / dollars[product.ProductId()], 19'300, 500) << product.ProductId();
    EXPECT_EQ(GetPriceString(nullptr), "...");
}

TEST_F(Catalogue, FromTheServiceIsSoldUnderEachStoresOwnIds) {
    sandbox.SetRemoteValue("shopping", R"({"products": [{"itemId": "new", "items": [{"type": 1, "amount": 5}],
        "productIdOverrides": [{"store": "Zarinpal", "productId": "gems_60"}, {"store": "GooglePlay", "productId": "a&b=c"}]}]})");
    game.options.firstScene = "checkout";
    game.Boot();
    // This run only fetches the list; the two boots below sell from it, so it has to outlast the
    // quit.
    MonetizationSettings::Instance().LoadRemoteConfigDatas();
    ASSERT_TRUE(game.WaitUntil([] { return ShoppingManager::Products().Count() == 1; }));
    game.Quit();

    // The store's id holds & and =, which have to be sent escaped, or they would be read as
    // further parameters of the request.
    for (const auto& [channel, storeId] : {std::pair(Channel::Store, "a%26b%3dc"), {Channel::Gateway, "gems_60"}}) {
        UseChannel(channel);
        BootInto("checkout");
        std::string bought;
        // Ids are appended, so a purchase reported twice would read newnew.
        ShoppingManager::PurchaseSucceeded().Add(this, [&](const std::string& id) { bought += id; });
        ShoppingManager::Purchase("new");
        Pay();
        game.Wait(1);
        EXPECT_EQ(bought, "new");
        EXPECT_THAT(sandbox.Requests(dev::Endpoint::Settle).back(),
                    testing::HasSubstr(fmt::format("&pkg={}&", storeId)));
        game.Quit();
    }
}

}  // namespace
