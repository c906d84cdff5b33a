/*
 * Declares the tile that shows an item's lock, stars and price, and that starts its purchase when
 * tapped. Show has to come first, since the queries for lock, sale and price all read the item
 * that it stores. The upgrade scene's populator and ribbon use those queries to judge what can
 * still be bought.
 */
#pragma once

#include <optional>

#include "engine/engine.hpp"
#include "engine/text/localization.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "gamedata/upgrades/upgradable.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AudioEvent;
class UpgradeStars;

/// The tile of one upgradable item.
class UpgradeDisplay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void Show(Upgradable& upgradable, std::optional<UpgradableUpgradePrice_RemoteData> remotePrices, int kitchen);
    void OnClick();

    // Dereferences the stored item, so it may be called only after Show.
    Upgradable& MyUpgradable() const { return *myUpgradable; }
    bool IsLocked() const { return myUpgradable->IsLocked(); }
    /// Whether a step can be bought, given the coins.
    bool IsForSale() const { return !IsLocked() && myUpgradable->HasUpgradesLeft(); }
    /// -1 when no step is left.
    int CurrentPrice() const;

private:
    Upgrades::UpgradeInfo NextUpgradeInfo() const;
    void UpdateAppearance();
    void CelebrateUnlock();
    void OnUpgradeApplied();

    engine::Ref<engine::Image> unlockedDisplayImage;
    engine::Ref<engine::Object> lockedBox, maxedOutImage, upgradeLockedImage, upgradeUnlockedImage;
    engine::Ref<engine::Text> upgradePriceText, unlockLevelText;
    engine::Ref<UpgradeStars> stars;
    engine::Asset<AudioEvent> unlockAudio;
    engine::Term lockedToast;
    engine::ActionList<> onUpgraded;

    engine::Asset<Upgradable> myUpgradable;
    // Empty when the item has no remote prices.
    std::optional<UpgradableUpgradePrice_RemoteData> remoteData;
    int kitchenIndex = 0;
};
