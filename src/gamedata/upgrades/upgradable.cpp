/*
 * Stores an item's upgrade step and reads its lock through FileBasedPrefs. The step's key includes
 * the item's own suffix, while the lock and the recently-unlocked mark use the ingredient's keys,
 * so items of one ingredient share them.
 */
#include "gamedata/upgrades/upgradable.hpp"

#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

// With three upgrades UpgradeStateCount is 4, so the range is -1 to 2 and a stored 5 reads as 2.
int Upgradable::UpgradeState() const {
    return std::clamp(FileBasedPrefs::GetInt(StateKey(), -1), -1, UpgradeStateCount() - 2);
}

void Upgradable::SetUpgradeState(int state) {
    FileBasedPrefs::SetInt(StateKey(), state);
}

void Upgradable::ApplyUpgrade() {
    if (HasUpgradesLeft()) SetUpgradeState(UpgradeState() + 1);
}

void Upgradable::ResetUpgrade() {
    FileBasedPrefs::DeleteInt(StateKey());
}

// Built once and kept, so the ingredient's name must be final before the first call.
const std::string& Upgradable::StateKey() const {
    if (stateKey.empty()) stateKey = fmt::format("UpgradeState_{}{}", Ingredient().IngredientName(), Suffixes().state);
    return stateKey;
}

std::string Upgradable::UpgradeRemoteKey() const {
    return fmt::format("{}{}", Ingredient().IngredientName(), Suffixes().remote);
}

bool Upgradable::IsLocked() const {
    return FileBasedPrefs::GetBool(Ingredient().IsLockedStateKey(), true);
}

bool Upgradable::IsRecentlyUnlocked() const {
    return FileBasedPrefs::GetBool(Ingredient().IsRecentlyUnlockedStateKey());
}

void Upgradable::SetIsRecentlyUnlocked(bool value) {
    FileBasedPrefs::SetBool(Ingredient().IsRecentlyUnlockedStateKey(), value);
}

int Upgradable::UnlockLevel() const {
    return Ingredient().firstUse.levelNumber;
}

int Upgradable::UnlockSublevel() const {
    return Ingredient().firstUse.subLevelNumber;
}

// From state -1 the step is 0, so prices[0] belongs to the first upgrade. A result of -1 makes the
// ladder's own price apply.
int Upgradable::RemotePrice(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
    const std::size_t step = UpgradeState() + 1;
    return upgradeRemote && step < upgradeRemote->prices.size() ? upgradeRemote->prices[step] : -1;
}
