/*
 * Fills a booster's row when it is activated and answers its buttons. The paid and the free
 * purchase meet in AddToStock, which adds the boosters, refreshes the owned count and then runs
 * onBought. OnActivate has to come before BuyBooster, because it finds the shop window that a
 * failed payment turns to another page.
 */
#include "shop/window/shop_booster.hpp"

#include "gamedata/economy/booster.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "meta/flights/flying_currencies_controller.hpp"
#include "shop/boosters/booster_windows.hpp"
#include "shop/window/shop_window.hpp"

namespace {
const engine::Registration<ShopBooster> registration;
}

void ShopBooster::Describe(engine::Schema& schema) {
    schema.Required("booster", booster);
    schema.Required("boosterWindowsManager", boosterWindowsManager);
    schema.Required("image", image);
    schema.Required("backgroundImage", backgroundImage);
    schema.Required("lockedBackground", lockedBackground);
    schema.Required("unlockedBackground", unlockedBackground);
    schema.Required("nameText", nameText);
    schema.Required("ownedText", ownedText);
    schema.Required("priceText", priceText);
    schema.Field("freePurchaseButton", freePurchaseButton);
    schema.Field("onBought", onBought);
    schema.Action("BuyBooster", &ShopBooster::BuyBooster);
    schema.Action("BuyFreeBooster", &ShopBooster::BuyFreeBooster);
    schema.Action("OpenBoosterWindow", &ShopBooster::OpenBoosterWindow);
}

void ShopBooster::OnActivate() {
    shopWindowController = Owner().GetInParents<ShopWindowBase>();
    if (freePurchaseButton) freePurchaseButton->SetActive(MapTutorialState::Current().isRunning);

    // The lock state is read only here, so background and icon change at the next activation, not
    // while the row is showing.
    const bool isLocked = booster->IsLocked();
    backgroundImage->SetSprite(isLocked ? lockedBackground : unlockedBackground);
    image->SetSprite(isLocked ? booster->LockedIcon() : booster->Icon());
    nameText->SetTerm(booster->LocalizableBoosterName());
    priceText->SetNumber(booster->Price());
    SetOwnedText();
}

void ShopBooster::BuyBooster() {
    // The callback works on this row, so the row has to exist still when the payment is answered.
    InternalShoppingHelper::Instance().Purchase(booster->Price(), [this](bool isPaid) {
        if (!isPaid) return shopWindowController->ChangePage(ShopOpener::ShopPage::Gems);
        AddToStock();
        // The flight is only decoration. Without a controller the boosters are in stock all the
        // same.
        if (auto* flights = FlyingCurrenciesController::Instance())
            flights->FlyOne(booster->Type(), image->Owner().WorldPosition());
    });
}

void ShopBooster::BuyFreeBooster() {
    AddToStock();
    freePurchaseButton->SetActive(false);
}

void ShopBooster::OpenBoosterWindow() {
    // While the tutorial runs, this action does nothing, so no description window opens over it.
    if (!MapTutorialState::Current().isRunning) boosterWindowsManager->OpenDescriptionWindow(*booster);
}

void ShopBooster::AddToStock() {
    booster->Add(purchaseAmount);
    // Read again after the addition, so the text is current before the onBought handlers run.
    SetOwnedText();
    onBought.Invoke();
}

void ShopBooster::SetOwnedText() {
    ownedText->SetParameter("Value", booster->Count());
}
