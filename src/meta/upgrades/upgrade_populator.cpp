/*
 * Builds the upgrade scene: a grid of tiles for one kitchen, a ribbon on the cheapest step, and
 * the button that leads back to the world. On its first frame the populator loads the kitchen's
 * database, creates and arranges the tiles, and then raises upgradablesLoadedEvent, at which the
 * ribbon picks its tile. After each purchase upgradeAppliedEvent makes the ribbon choose again and
 * the populator check whether anything is left to buy.
 */
#include "meta/upgrades/upgrade_populator.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "meta/upgrades/upgrade_display.hpp"

namespace {

const engine::Registration<UpgradePopulator, RecommendedRibbon, UpgradeScene_ContinueButton> registration;

// The grid has a fixed number of rows and grows in columns.
constexpr int rows = 3, mostColumns = 6;
constexpr float spacingPerSpareColumn = 25;

// Turns a content error into an empty handle, so that the scene still opens, without tiles.
engine::AssetHandle<KitchenDatabase> TryLoadDatabase(const KitchenInfo& kitchen) {
    try {
        return kitchen.KitchenDatabaseReference().Hold();
    } catch (const engine::ContentError& error) {
        engine::Log::Error("UpgradePopulator: {}", error.what());
        return {};
    }
}

}  // namespace

void UpgradePopulator::Describe(engine::Schema& schema) {
    schema.Required("upgradeDisplayPrefab", upgradeDisplayPrefab);
    schema.Required("myGridLayout", myGridLayout);
    schema.Required("kitchenName", kitchenName);
    schema.Required("upgradeAppliedEvent", upgradeAppliedEvent);
    schema.Required("upgradablesLoadedEvent", upgradablesLoadedEvent);
}

void UpgradePopulator::OnFirstFrame() {
    const auto& kitchen = UpgradingKitchenHolder::Instance().KitchenInfo();
    if (kitchen) kitchenDatabaseHandle.SetHandle(TryLoadDatabase(*kitchen));
    if (kitchenDatabaseHandle.IsValid()) {
        // Set before the tiles are created, since each of them is given this index.
        kitchenIndex = kitchen->Index();
        ShowHeading(*kitchen);
        CreateTiles(kitchenDatabaseHandle.Result());
        ArrangeTiles();
        CheckFullyUpgraded();
        // Registered only once there are tiles: with an empty list the check would report the
        // kitchen as fully upgraded.
        upgradeAppliedEvent->Register(this, &UpgradePopulator::CheckFullyUpgraded);
    }
    // Raised even when no kitchen was loaded; the ribbon then finds no tile and hides.
    upgradablesLoadedEvent->Raise();
}

void UpgradePopulator::OnDestroy() {
    upgradeAppliedEvent->UnRegister(this, &UpgradePopulator::CheckFullyUpgraded);
    kitchenDatabaseHandle.Release();
}

// Compares addresses, so it finds the very same object and not an equal one.
UpgradeDisplay* UpgradePopulator::FindDisplay(const Upgradable& upgradable) const {
    for (const auto& tile : upgradeDisplays)
        if (&tile->MyUpgradable() == &upgradable) return tile.Get();
    return nullptr;
}

void UpgradePopulator::ShowHeading(const KitchenInfo& kitchen) {
    const std::string term = "Kitchen/" + kitchen.DownloadLabel();
    // Without a translation the heading keeps the text it had.
    if (engine::Localization::HasTerm(term)) kitchenName->SetTerm(engine::Term(term));
}

void UpgradePopulator::CreateTiles(const KitchenDatabase& database) {
    const auto& remotePrices = database.UpgradePriceRemote();
    for (const auto& upgradable : database.GetUpgradables()) {
        // Serves both as the tile's object name and as the key to its remote prices.
        const std::string key = upgradable->UpgradeRemoteKey();
        auto& tile = engine::Instantiate(*upgradeDisplayPrefab, &myGridLayout->Owner());
        tile.Owner().SetName(key);
        tile.Show(*upgradable, remotePrices ? remotePrices->GetDataForUpgradable(key) : std::nullopt, kitchenIndex);
        upgradeDisplays.emplace_back(tile);
    }
}

// Rounds the columns up and widens the gaps when there are few. Fourteen tiles give (14 + 2) / 3 =
// 5 columns and a spacing of (6 - 5) * 25 = 25; eighteen give 6 columns and no extra spacing.
void UpgradePopulator::ArrangeTiles() {
    const int columns = (int(upgradeDisplays.size()) + rows - 1) / rows;
    myGridLayout->SetColumns(columns);
    myGridLayout->SetSpacing({float(mostColumns - columns) * spacingPerSpareColumn, myGridLayout->Spacing().y});
    myGridLayout->Rebuild();
}

// Locked items are not for sale, so they do not keep a kitchen from counting as fully upgraded.
void UpgradePopulator::CheckFullyUpgraded() {
    KitchenUpgradeInfo::SetFullyUpgraded(
        kitchenIndex, std::ranges::none_of(upgradeDisplays, [](auto& tile) { return tile->IsForSale(); }));
}

void RecommendedRibbon::Describe(engine::Schema& schema) {
    schema.Required("upgradePopulator", upgradePopulator);
    schema.Required("upgradeAppliedEvent", upgradeAppliedEvent);
    schema.Required("upgradablesLoadedEvent", upgradablesLoadedEvent);
}

// Registers here because the populator raises the loaded event as early as its first frame.
void RecommendedRibbon::OnCreate() {
    upgradeAppliedEvent->Register(this, &RecommendedRibbon::UpdateState);
    upgradablesLoadedEvent->Register(this, &RecommendedRibbon::UpdateState);
}

// Copies the position every frame, so the ribbon stays with its tile when the layout moves it.
void RecommendedRibbon::OnLateFrame() {
    if (cheapestItem) Owner().SetWorldPosition(cheapestItem->Owner().WorldPosition());
}

void RecommendedRibbon::UpdateState() {
    cheapestItem = nullptr;
    // Of two at the same price, the later one is the newer.
    for (const auto& tile : upgradePopulator->UpgradeDisplays())
        if (tile->IsForSale() && (!cheapestItem || tile->CurrentPrice() <= cheapestItem->CurrentPrice()))
            cheapestItem = tile;
    // Only the child is switched off, and the ribbon's own object stays as it is.
    Owner().Child(0).SetActive(bool(cheapestItem));
}

void UpgradeScene_ContinueButton::Describe(engine::Schema& schema) {
    schema.Action("OnClick", &UpgradeScene_ContinueButton::OnClick);
}

void UpgradeScene_ContinueButton::OnClick() {
    // Only the first click loads the scene.
    if (!std::exchange(hasBeenClicked, true)) LoadingManager::LoadScene(GameScene::World);
}
