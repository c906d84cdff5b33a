#include "shop/window/shopping_loading_screen.hpp"

#include "monetization/shopping/shopping_manager.hpp"

using Monetization::Shopping::ShoppingManager;

namespace {
const engine::Registration<ShoppingLoadingScreen> registration;
}

void ShoppingLoadingScreen::OnCreate() {
    ShoppingManager::PurchaseStarted().Add(this, [this] { Screen().Show(); });
    ShoppingManager::PurchaseFailed().Add(this, [this] { Screen().Hide(); });
    ShoppingManager::PurchaseSucceeded().Add(this, [this] { Screen().Hide(); });
}
