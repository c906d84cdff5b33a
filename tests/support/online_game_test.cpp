/*
 * Runs a game against the sandbox's services and plays the player's part in purchases and ads. The
 * constructor hands the sandbox's settings to the game and records browser calls; UseChannel must
 * come before BootInto, as it fills in options for the boot. Once a purchase has started,
 * AnswerCheckout answers it and WaitForPurchase runs until its result.
 */
#include "support/online_game_test.hpp"

#include "monetization/ads/ad_event.hpp"
#include "monetization/shopping/shopping_manager.hpp"

using Monetization::Shopping::ShoppingManager;

OnlineGameTest::OnlineGameTest() {
    game.options.settings = sandbox.GameSettings();
    game.options.adjustDesktop = [this](platform::DesktopOptions& desktop) {
        desktop.browser = [this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        };
    };
    UseChannel(Channel::Store);
}

void OnlineGameTest::UseChannel(Channel newChannel) {
    channel = newChannel;
    const bool isInIran = channel == Channel::Gateway;
    const std::string country = isInIran ? "IR" : "DE";
    sandbox.SetCountries({country, country, country});
    game.options.language = isInIran ? "Persian" : "English";
    game.options.timeZone = isInIran ? platform::TimeZoneNames{"+0330", "+0330", "Asia/Tehran"}
                                     : platform::TimeZoneNames{"CET", "CEST", "Europe/Berlin"};
}

void OnlineGameTest::BootInto(const std::string& scene) {
    game.options.firstScene = scene;
    game.Boot();
    Monetization::MonetizationSettings::Instance().LoadRemoteConfigDatas();
    // A positive price on the first product shows that both the catalogue and its prices have
    // arrived.
    ASSERT_TRUE(game.WaitUntil([] { return GetPrice(ShoppingManager::Products()[0]).IsPositive(); }));
}

void OnlineGameTest::AnswerCheckout(bool pays) {
    if (channel == Channel::Store) return game.Tap(pays ? "StoreSheet/Accept" : "StoreSheet/Decline");
    ASSERT_FALSE(openedUrls.empty());
    // This mimics a trip to the browser: the game loses focus, the link back arrives, and only
    // then is focus regained.
    game.SetFocus(false);
    game.OpenLink(sandbox.VisitPaymentPage(openedUrls.back(), pays));
    game.SetFocus(true);
}

bool OnlineGameTest::WaitForPurchase() {
    const engine::Trackable listener;
    std::optional<bool> result;
    // A success without a product id has nothing to grant and counts as false.
    ShoppingManager::PurchaseSucceeded().Add(&listener, [&](const std::string& id) { result = !id.empty(); });
    ShoppingManager::PurchaseFailed().Add(&listener, [&] { result = false; });
    EXPECT_TRUE(game.WaitUntil([&] { return result.has_value(); }, 60)) << "the purchase never ended";
    return result.value_or(false);
}

void OnlineGameTest::WaitForAd() {
    ASSERT_TRUE(game.WaitUntil([] { return AdEvent::Instance().IsAdReady(); }));
}

void OnlineGameTest::WatchAd() {
    // Without waiting for the ad to appear, the second wait could end before it was ever shown.
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsActive("HouseAd/Content"); }));
    ASSERT_TRUE(game.WaitUntil([this] { return !game.IsActive("HouseAd/Content"); }));
    game.Step(2);
}

void OnlineGameTest::SkipAd() {
    game.Tap("HouseAd/Close");
    game.Step(2);
}
