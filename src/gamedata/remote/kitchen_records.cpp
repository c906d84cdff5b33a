/*
 * Registers the kitchen's records, names their fields and answers lookups of goals, upgrade prices
 * and the price multiplier. The multiplier is read through a shared slot that its record fills on
 * loading. The goal and price records instead call their updater before each lookup, which loads
 * them at first use and applies the fetched values once the fetch has succeeded.
 */
#include "gamedata/remote/kitchen_records.hpp"

#include <algorithm>

#include "gamedata/remote/remote_config_manager.hpp"

namespace {

const engine::Registration<Tip_Remote, CustomerAudio_Remote, UpgradePrice_Remote, KitchenLevelRemote,
                           KitchenUpgradePrice_Remote>
    registration;

struct LoadedUpgradePrice {
    engine::Asset<UpgradePrice_Remote> record;
};

}  // namespace

void Tip_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("tip", tip);
}

void CustomerAudio_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("enterProbability", enterProbability);
    schema.Field("idleProbabilty", idleProbabilty);
    schema.Field("exitProbability", exitProbability);
}

void UpgradePrice_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("multiplier", multiplier);
}

float UpgradePrice_Remote::Multiplier() {
    const auto& record = engine::Slot<LoadedUpgradePrice>().record;
    return record ? record->Data().multiplier : 1;
}

// The slot is filled after the base has loaded, so Multiplier does not read a record that is still
// without its data.
void UpgradePrice_Remote::LoadData() {
    RemoteConfigData::LoadData();
    engine::Slot<LoadedUpgradePrice>().record = this;
}

void UpdateOnUse::TryUpdate(AnyRemoteConfigData& record) {
    using enum FirebaseRemoteConfigManager::FetchStatusEnum;
    // Loading comes first, so that the lookup has data to read even while the fetch is pending or
    // after it has failed.
    if (!std::exchange(isLoaded, true)) record.LoadData();

    const auto status = FirebaseRemoteConfigManager::FetchStatus();
    // A pending fetch leaves isUpdated unset, so the next use asks again. Any other status settles
    // it for good: after a failure the loaded values stay and no later use retries.
    if (isUpdated || status == pending) return;
    isUpdated = true;
    if (status == succeeded) record.UpdateDataFromFirebase();
}

void Level_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("levelNumber", levelNumber);
    schema.Field("subLevel0Goal", subLevel0Goal);
    schema.Field("subLevel1Goal", subLevel1Goal);
    schema.Field("subLevel2Goal", subLevel2Goal);
}

void KitchenLevel_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("levels", levels);
}

// Gives -1 both for a level that is not listed and for an index outside 0 to 2, so index 3 yields
// -1 even on a listed level.
int KitchenLevelRemote::GetGoalForSubLevel(int levelNumber, int subLevelIndex) {
    updater.TryUpdate(*this);
    const auto level = std::ranges::find(Data().levels, levelNumber, &Level_RemoteData::levelNumber);
    if (level == Data().levels.end()) return -1;
    switch (subLevelIndex) {
        case 0: return level->subLevel0Goal;
        case 1: return level->subLevel1Goal;
        case 2: return level->subLevel2Goal;
        default: return -1;
    }
}

void UpgradableUpgradePrice_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("key", key);
    schema.Field("prices", prices);
}

void KitchenUpgradePrice_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("upgradables", upgradables);
}

// Returns a copy of the first entry with that key. It cannot be const, since the lookup may first
// load or update the record.
std::optional<UpgradableUpgradePrice_RemoteData> KitchenUpgradePrice_Remote::GetDataForUpgradable(
    std::string_view key) {
    updater.TryUpdate(*this);
    for (const auto& upgradable : Data().upgradables)
        if (upgradable.key == key) return upgradable;
    return std::nullopt;
}
