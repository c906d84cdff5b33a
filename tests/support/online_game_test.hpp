#pragma once

#include "dev/sandbox/sandbox.hpp"
#include "support/game_test.hpp"

/// A game whose services are a sandbox's, for purchases and ads. It is not yet booted.
class OnlineGameTest : public GameTest {
protected:
    /// A player abroad, who pays through the store, or one in Iran, who pays through the web gateway.
    enum class Channel { Store, Gateway };

    OnlineGameTest();
    /// Before booting. Unsaid, it is the store.
    void UseChannel(Channel newChannel);
    /// Boots straight into a scene, without the boot scene, and waits for the catalogue and its prices.
    void BootInto(const std::string& scene);

    /// Answer the store sheet or the payment page of the purchase that has been started, and come back to the game.
    void Pay() { AnswerCheckout(true); }
    void CancelPayment() { AnswerCheckout(false); }
    /// Runs until the next purchase result. False for a failure, or an end with nothing to grant.
    bool WaitForPurchase();

    void WaitForAd();
    /// Sit through the ad that has been asked for, or close it early.
    void WatchAd();
    void SkipAd();

    dev::Sandbox sandbox;
    Channel channel = Channel::Store;
    /// What the browser was asked to show.
    std::vector<std::string> openedUrls;

private:
    void AnswerCheckout(bool pays);
};
