/*
 * Draws the tile of one upgradable item and sends a tap on it to the right place. Show stores the
 * item, its prices and the kitchen, and the other methods work from these three. A tap on an
 * unlocked tile opens the UpgradeMenu with the next step and a callback. When the menu calls back,
 * the item moves on, the tile is redrawn and onUpgraded fires.
 */
#include "meta/upgrades/upgrade_display.hpp"

#include "belko_assets/toasts/toast.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/audio_event.hpp"
#include "meta/upgrades/upgrade_menu.hpp"
#include "meta/upgrades/upgrade_stars.hpp"

namespace {
const engine::Registration<UpgradeDisplay> registration;
}

void UpgradeDisplay::Describe(engine::Schema& schema) {
    schema.Required("unlockedDisplayImage", unlockedDisplayImage);
    schema.Required("lockedBox", lockedBox);
    schema.Required("maxedOutImage", maxedOutImage);
    schema.Required("upgradeLockedImage", upgradeLockedImage);
    schema.Required("upgradeUnlockedImage", upgradeUnlockedImage);
    schema.Required("upgradePriceText", upgradePriceText);
    schema.Required("unlockLevelText", unlockLevelText);
    schema.Required("stars", stars);
    schema.Required("unlockAudio", unlockAudio);
    schema.Required("lockedToast", lockedToast);
    schema.Field("onUpgraded", onUpgraded);
    schema.Action("OnClick", &UpgradeDisplay::OnClick);
}

// Stores its arguments before UpdateAppearance, which reads the item and the prices.
void UpgradeDisplay::Show(Upgradable& upgradable, std::optional<UpgradableUpgradePrice_RemoteData> remotePrices,
                          int kitchen) {
    myUpgradable = upgradable;
    remoteData = std::move(remotePrices);
    kitchenIndex = kitchen;
    UpdateAppearance();
    if (!IsLocked() && upgradable.IsRecentlyUnlocked()) CelebrateUnlock();
}

// An unlocked item opens the menu even when it has no upgrades left. A locked one shows a toast
// with its unlock level, or does nothing if that level is 0 or less.
void UpgradeDisplay::OnClick() {
    if (!IsLocked()) {
        UpgradeMenu::Instance().Open(*myUpgradable, NextUpgradeInfo(), [this] { OnUpgradeApplied(); }, kitchenIndex);
    } else if (myUpgradable->UnlockLevel() > 0) {
        BelkoAssets::ToastSystem::Toast::TryShow(lockedToast,
                                                 {{"LevelIndex", std::to_string(myUpgradable->UnlockLevel())},
                                                  {"SubLevelIndex", std::to_string(myUpgradable->UnlockSublevel())}});
    }
}

int UpgradeDisplay::CurrentPrice() const {
    return myUpgradable->HasUpgradesLeft() ? NextUpgradeInfo().price : -1;
}

Upgrades::UpgradeInfo UpgradeDisplay::NextUpgradeInfo() const {
    // The pointer is null when the tile was given no remote prices.
    return myUpgradable->NextUpgradeInfo(remoteData ? &*remoteData : nullptr);
}

void UpgradeDisplay::UpdateAppearance() {
    stars->Show(*myUpgradable);
    lockedBox->SetActive(IsLocked());
    unlockedDisplayImage->Show(IsLocked() ? engine::Sprite() : myUpgradable->CurrentUpgradeSprite());
    upgradeLockedImage->SetActive(IsLocked() && myUpgradable->UnlockLevel() > 0);
    unlockLevelText->SetParameter("Level", myUpgradable->UnlockLevel());
    // A locked tile shows neither this image nor the next; an unlocked one shows exactly one of
    // them.
    maxedOutImage->SetActive(!IsLocked() && !IsForSale());
    upgradeUnlockedImage->SetActive(IsForSale());
    upgradePriceText->SetNumber(CurrentPrice());
}

void UpgradeDisplay::CelebrateUnlock() {
    Owner().Require<engine::Animator>().SetTrigger("AnimateUnlock");
    unlockAudio->Play();
    // Not at once: the other tiles of the same ingredient share the flag.
    CallAfter(0.1f, [this] { myUpgradable->SetIsRecentlyUnlocked(false); });
}

// The step comes before the redraw, so that the stars and the price are read from the new state.
void UpgradeDisplay::OnUpgradeApplied() {
    myUpgradable->ApplyUpgrade();
    UpdateAppearance();
    onUpgraded.Invoke();
}
