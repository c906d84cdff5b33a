/*
 * Raises the start event of an upgrade tutorial when the scene reports its upgradables loaded, the
 * level matches and the coins cover the whole set. OnCreate decides whether to listen at all, and
 * OnUpgradablesLoaded makes the remaining checks against the tiles. The finished state lives in a
 * saved flag, which SetToFinished writes, either from here or as a schema action.
 */
#include "meta/upgrades/upgrade_tutorial_invoker.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/upgrades/upgrade_display.hpp"
#include "meta/upgrades/upgrade_populator.hpp"

namespace {

const engine::Registration<UpgradeTutorialInvoker> registration;

// The key is part of the saved name: "Oven" gives "upgradeTutorialOven_isFinished". Invokers with
// equal keys share one flag, and renaming a key forgets that its tutorial was finished.
SavedBool StoredFinish(const std::string& key) {
    return SavedBool("upgradeTutorial" + key + "_isFinished");
}

}  // namespace

void UpgradeTutorialInvoker::Describe(engine::Schema& schema) {
    schema.Required("levelIndex", levelIndex);
    schema.Required("key", key);
    schema.Required("upgradables", upgradables);
    schema.Required("upgradePopulator", upgradePopulator);
    schema.Required("upgradablesLoadedEvent", upgradablesLoadedEvent);
    schema.Required("runUpgradeTutorialEvent", runUpgradeTutorialEvent);
    schema.Action("SetToFinished", &UpgradeTutorialInvoker::SetToFinished);
}

void UpgradeTutorialInvoker::OnCreate() {
    if (levelIndex == PlayerInfo::LevelIndex() && !IsFinished())
        upgradablesLoadedEvent->Register(this, &UpgradeTutorialInvoker::OnUpgradablesLoaded);
}

bool UpgradeTutorialInvoker::IsFinished() const {
    return StoredFinish(key);
}

void UpgradeTutorialInvoker::SetToFinished() {
    StoredFinish(key).Set(true);
}

void UpgradeTutorialInvoker::OnUpgradablesLoaded() {
    // Held, not loaded for the run: they are the upgrade scene's kitchen, which goes when the scene goes.
    std::vector<engine::AssetHandle<Upgradable>> held;
    for (const auto& upgradable : upgradables) held.push_back(upgradable.Hold());
    int price = 0;
    for (const auto& upgradable : held) {
        const UpgradeDisplay* tile = upgradePopulator->FindDisplay(upgradable.Result());
        // A missing or locked tile only ends this attempt and leaves the flag unset. A tile that
        // is not for sale ends the tutorial for good. The first such tile in list order decides.
        if (!tile || tile->IsLocked()) return;
        if (!tile->IsForSale()) return SetToFinished();
        price += tile->CurrentPrice();
    }
    // The prices are summed first, so tiles at 100 and 250 need 350 coins, not just enough for the
    // first.
    if (CurrencyProvider::Instance().GetCurrency(CurrencyType::Coin).Count() < price) return;

    // The object moves before the event is raised, so listeners find it in place. The loop has
    // already returned if this tile is missing.
    Owner().SetWorldPosition(upgradePopulator->FindDisplay(held.at(0).Result())->Owner().WorldPosition());
    runUpgradeTutorialEvent->Raise();
}
