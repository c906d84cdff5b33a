/*
 * Keeps one choice of booster and reason in a shared data asset, from which the windows read it
 * back. An Open call stores the choice and then raises an event; the windows, as they activate,
 * take name, icon, description or price from the manager, so a booster must have been chosen by
 * then. A purchase runs through InternalShoppingHelper, whose callback adds the boosters and then
 * notifies listeners.
 */
#include "shop/boosters/booster_windows.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/toasts/toast.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/gem_spending.hpp"

namespace {
const engine::Registration<BoosterWindowsManager, BoosterDescriptionWindow, BoosterPurchaseWindow> registration;
}

void BoosterWindowsManager::Describe(engine::Schema& schema) {
    schema.Required("openDescriptionWindowEvent", openDescriptionWindowEvent);
    schema.Required("openPurchaseWindowEvent", openPurchaseWindowEvent);
    schema.Required("lockedBoosterToast", lockedBoosterToast);
}

void BoosterWindowsManager::OpenDescriptionWindow(::Booster& value) {
    booster = value;
    openDescriptionWindowEvent->Raise();
}

void BoosterWindowsManager::OpenPurchaseWindow(::Booster& value, const std::string& newReason) {
    // Both values are stored before the event is raised, since a window that it opens at once
    // reads them in its OnActivate.
    booster = value;
    reason = newReason;
    openPurchaseWindowEvent->Raise();
}

void BoosterWindowsManager::ShowLockedToast(const ::Booster& locked) {
    // The index is raised by one for the player, so index 4 reads as level "5". The sublevel is
    // given as "1" for every booster.
    BelkoAssets::ToastSystem::Toast::TryShow(
        lockedBoosterToast, {{"LevelIndex", std::to_string(locked.UnlockLevelIndex() + 1)}, {"SubLevelIndex", "1"}});
}

std::string BoosterWindowsManager::AnalyticsName() const {
    // The reason is the one that OpenPurchaseWindow stored last; OpenDescriptionWindow leaves it
    // as it was.
    return fmt::format("{}:{}", reason, engine::EnumName(booster->Type()));
}

void BoosterWindow::Describe(engine::Schema& schema) {
    schema.Required("boosterWindowsManager", boosterWindowsManager);
    schema.Required("boosterName", boosterName);
    schema.Required("boosterImage", boosterImage);
}

void BoosterWindow::OnActivate() {
    const Booster& booster = boosterWindowsManager->Booster();
    boosterName->SetTerm(booster.LocalizableBoosterName());
    boosterImage->SetSprite(booster.Icon());
}

void BoosterDescriptionWindow::Describe(engine::Schema& schema) {
    // The base must declare its own fields too, since both OnActivate methods read the manager
    // that is bound there.
    BoosterWindow::Describe(schema);
    schema.Required("boosterDescription", boosterDescription);
}

void BoosterDescriptionWindow::OnActivate() {
    BoosterWindow::OnActivate();
    boosterDescription->SetTerm(boosterWindowsManager->Booster().LocalizableBoosterDescription());
}

void BoosterPurchaseWindow::Describe(engine::Schema& schema) {
    BoosterWindow::Describe(schema);
    schema.Required("priceText", priceText);
    schema.Field("onPurchased", onPurchased);
    schema.Action("Purchase", &BoosterPurchaseWindow::Purchase);
    schema.Action("OnGemBarClicked", &BoosterPurchaseWindow::OnGemBarClicked);
}

void BoosterPurchaseWindow::OnActivate() {
    BoosterWindow::OnActivate();
    priceText->SetNumber(boosterWindowsManager->Booster().Price());
}

void BoosterPurchaseWindow::Purchase() {
    // Price pays for the whole purchase, not for one piece: a single payment leads to OnPurchased,
    // which adds purchaseCount boosters.
    InternalShoppingHelper::Instance().Purchase(
        boosterWindowsManager->Booster().Price(), [this] { OnPurchased(); }, boosterWindowsManager->AnalyticsName());
}

void BoosterPurchaseWindow::OnGemBarClicked() {
    ShopOpener::Instance().OpenGemsPage(boosterWindowsManager->AnalyticsName());
}

void BoosterPurchaseWindow::OnPurchased() {
    // The stock grows before anyone is told, so listeners to Purchased and the window's
    // onPurchased actions run with the new boosters already added.
    boosterWindowsManager->Booster().Add(purchaseCount);
    boosterWindowsManager->Purchased.Raise(boosterWindowsManager->Booster());
    onPurchased.Invoke();
}
