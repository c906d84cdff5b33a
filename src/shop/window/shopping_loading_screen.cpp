/*
 * Shows the screen when a purchase starts, hides it when one fails or succeeds, and offers the
 * close button only after a delay.
 */
#include "shop/window/shopping_loading_screen.hpp"

#include "monetization/shopping/shopping_manager.hpp"

using Monetization::Shopping::ShoppingManager;

namespace {
const engine::Registration<ShoppingLoadingScreen> registration;
}

void ShoppingLoadingScreen::Describe(engine::Schema& schema) {
    schema.Field("closeButton", closeButton);
    schema.Field("secondsBeforeClose", secondsBeforeClose);
}

void ShoppingLoadingScreen::OnCreate() {
    ShoppingManager::PurchaseStarted().Add(this, &ShoppingLoadingScreen::OnPurchaseStarted);
    ShoppingManager::PurchaseFailed().Add(this, [this] { Screen().Hide(); });
    ShoppingManager::PurchaseSucceeded().Add(this, [this] { Screen().Hide(); });
}

void ShoppingLoadingScreen::OnPurchaseStarted() {
    Screen().Show();
    // The button is optional. Without it the screen stays until the purchase has a result.
    if (!closeButton) return;
    closeButton->SetActive(false);
    // A wait left from an earlier purchase would otherwise reveal the button too early in this
    // one.
    StopAllRoutines();
    StartRoutine(RevealClose());
}

engine::Routine ShoppingLoadingScreen::RevealClose() {
    co_await engine::RealSeconds(secondsBeforeClose);
    closeButton->SetActive(true);
}
