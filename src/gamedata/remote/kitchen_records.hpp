#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/remote/remote_config_data.hpp"

struct Tip_RemoteData {
    float tip = 0;  // what full patience adds to a bill, as a share of it

    void Describe(engine::Schema& schema);
    /// Below zero the most patient customers would pay the least, down to nothing.
    bool KeepPricesOf(const Tip_RemoteData& had) { return KeepPrice(tip, had.tip); }
};

class Tip_Remote : public RemoteConfigData<Tip_RemoteData> {
public:
    float Tip() const { return Data().tip; }
};

struct CustomerAudio_RemoteData {
    float enterProbability = 0, idleProbabilty = 0, exitProbability = 0;

    void Describe(engine::Schema& schema);
};

/// How talkative the customers are.
class CustomerAudio_Remote : public RemoteConfigData<CustomerAudio_RemoteData> {
public:
    float EnterProbability() const { return Data().enterProbability; }
    float IdleProbability() const { return Data().idleProbabilty; }
    float ExitProbability() const { return Data().exitProbability; }
};

struct UpgradePrice_RemoteData {
    float multiplier = 1;

    void Describe(engine::Schema& schema);
    /// Below zero every upgrade would be free.
    bool KeepPricesOf(const UpgradePrice_RemoteData& had) { return KeepPrice(multiplier, had.multiplier); }
};

class UpgradePrice_Remote : public RemoteConfigData<UpgradePrice_RemoteData> {
public:
    /// Scales every upgrade's price. It is 1 until the record has loaded.
    static float Multiplier();

    void LoadData() override;
};

/// Brings a record that is in none of the fetch's lists up to date whenever it is used.
class UpdateOnUse {
public:
    void TryUpdate(AnyRemoteConfigData& record);

private:
    bool isLoaded = false, isUpdated = false;
};

struct Level_RemoteData {
    int levelNumber = 0, subLevel0Goal = 0, subLevel1Goal = 0, subLevel2Goal = 0;

    void Describe(engine::Schema& schema);
};

struct KitchenLevel_RemoteData {
    std::vector<Level_RemoteData> levels;

    void Describe(engine::Schema& schema);
};

/// Goals that replace those of one kitchen's levels.
class KitchenLevelRemote : public RemoteConfigData<KitchenLevel_RemoteData> {
public:
    /// -1 when the authored goal holds.
    int GetGoalForSubLevel(int levelNumber, int subLevelIndex);

private:
    UpdateOnUse updater;
};

struct UpgradableUpgradePrice_RemoteData {
    std::string key;
    std::vector<int> prices;  // coins, for each step

    void Describe(engine::Schema& schema);
};

struct KitchenUpgradePrice_RemoteData {
    std::vector<UpgradableUpgradePrice_RemoteData> upgradables;

    void Describe(engine::Schema& schema);
};

/// Prices that replace those of one kitchen's upgrades.
class KitchenUpgradePrice_Remote : public RemoteConfigData<KitchenUpgradePrice_RemoteData> {
public:
    std::optional<UpgradableUpgradePrice_RemoteData> GetDataForUpgradable(std::string_view key);

private:
    UpdateOnUse updater;
};
