#pragma once

#include <vector>

#include "belko_assets/runtime/managed_handle.hpp"
#include "engine/engine.hpp"

namespace engine {
class Grid;
class Text;
}  // namespace engine
class GameEvent;
class KitchenDatabase;
class KitchenInfo;
class Upgradable;
class UpgradeDisplay;

/// Fills the upgrade scene with the items of the kitchen in the `UpgradingKitchenHolder`.
class UpgradePopulator : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// In the kitchen's order. Empty when the kitchen could not be loaded.
    const std::vector<engine::Ref<UpgradeDisplay>>& UpgradeDisplays() const { return upgradeDisplays; }
    /// Null for an item of another kitchen.
    UpgradeDisplay* FindDisplay(const Upgradable& upgradable) const;

private:
    void ShowHeading(const KitchenInfo& kitchen);
    void CreateTiles(const KitchenDatabase& database);
    void ArrangeTiles();
    void CheckFullyUpgraded();

    engine::Template<UpgradeDisplay> upgradeDisplayPrefab;
    engine::Ref<engine::Grid> myGridLayout;
    engine::Ref<engine::Text> kitchenName;
    engine::Asset<GameEvent> upgradeAppliedEvent, upgradablesLoadedEvent;

    std::vector<engine::Ref<UpgradeDisplay>> upgradeDisplays;
    int kitchenIndex = 0;
    /// The kitchen stays loaded while its upgrades are shown, and no longer.
    ManagedHandle<KitchenDatabase> kitchenDatabaseHandle;
};

/// Puts its first child on the cheapest step that is for sale.
class RecommendedRibbon : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void UpdateState();

    engine::Ref<UpgradePopulator> upgradePopulator;
    engine::Asset<GameEvent> upgradeAppliedEvent, upgradablesLoadedEvent;
    engine::Ref<UpgradeDisplay> cheapestItem;
};

class UpgradeScene_ContinueButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void OnClick();

private:
    bool hasBeenClicked = false;
};
