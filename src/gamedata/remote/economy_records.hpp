#pragma once

#include <vector>

#include "gamedata/economy/currency_type.hpp"
#include "gamedata/remote/remote_config_data.hpp"

struct Ad_RemoteData {
    int freeGems = 0;
    int freeCoins = 0;
    int startLevel = 0;  // the first level number with ad offers
    int spacing = 0;     // every so many wins offer double coins
    int gemAdLimit = 0;
    int coinAdLimit = 0;
    int energyAdLimit = 0;
    int doubleCoinAdLimit = 0;
    int reviveAdLimit_AC = 0;  // add customers
    int reviveAdLimit_AT = 0;  // add time
    int reviveAdLimit_SC = 0;  // second chance
    int dailyTaskAdLimit = 0;
    int dailyBonusMultiplier = 0;

    void Describe(engine::Schema& schema);
    /// The rewards, and the daily bonus's multiplier: a negative one would take from the player.
    bool KeepPricesOf(const Ad_RemoteData& had);
};

/// Rewarded ads: what they give, and how many of each a day allows.
class Ad_Remote : public RemoteConfigData<Ad_RemoteData> {
public:
    int FreeGems() const { return Data().freeGems; }
    int FreeCoins() const { return Data().freeCoins; }
    int StartLevel() const { return Data().startLevel; }
    int Spacing() const { return Data().spacing; }
    int GemAdLimit() const { return Data().gemAdLimit; }
    int CoinAdLimit() const { return Data().coinAdLimit; }
    int EnergyAdLimit() const { return Data().energyAdLimit; }
    int DoubleCoinAdLimit() const { return Data().doubleCoinAdLimit; }
    int ReviveAdLimit_AC() const { return Data().reviveAdLimit_AC; }
    int ReviveAdLimit_AT() const { return Data().reviveAdLimit_AT; }
    int ReviveAdLimit_SC() const { return Data().reviveAdLimit_SC; }
    int DailyTaskAdLimit() const { return Data().dailyTaskAdLimit; }
    int DailyBonusMultiplier() const { return Data().dailyBonusMultiplier; }
};

struct Chest_RemoteData {
    int minReward = 0;
    int additionalReward = 0;
    float rewardPerLevel = 0;
    int maxReward = 0;

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const Chest_RemoteData& had);
};

/// The gems in a chest.
class Chest_Remote : public RemoteConfigData<Chest_RemoteData> {
public:
    int MinReward() const { return Data().minReward; }
    int AdditionalReward() const { return Data().additionalReward; }
    float RewardPerLevel() const { return Data().rewardPerLevel; }
    int MaxReward() const { return Data().maxReward; }
};

struct Cupcake_RemoteData {
    int collectCoolDown = 0;  // minutes
    int maxStorageCapacity = 0;
    int baseStorageUpgradeCost = 0;
    int additionalStorageUpgradeCost = 0;

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const Cupcake_RemoteData& had);
};

class Cupcake_Remote : public RemoteConfigData<Cupcake_RemoteData> {
public:
    int CupcakeCoolDown() const { return Data().collectCoolDown; }
    int MaxStorageCapacity() const { return Data().maxStorageCapacity; }
    int BaseStorageUpgradeCost() const { return Data().baseStorageUpgradeCost; }
    int AdditionalStorageUpgradeCost() const { return Data().additionalStorageUpgradeCost; }
};

struct DailyBonusItemData {
    CurrencyType type{};
    int amount = 0;
    int spriteIndex = 0;  // which picture of gems or coins

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const DailyBonusItemData& had) { return KeepPrice(amount, had.amount); }
};

struct DailyBonus_RemoteData {
    std::vector<DailyBonusItemData> bonuses;  // one for each day of the streak
    int notifHour = 0;

    void Describe(engine::Schema& schema);
    /// Each day by the day in the same place before.
    bool KeepPricesOf(const DailyBonus_RemoteData& had) { return KeepPricesOfEach(bonuses, had.bonuses); }
};

class DailyBonus_Remote : public RemoteConfigData<DailyBonus_RemoteData> {
public:
    const std::vector<DailyBonusItemData>& Bonuses() const { return Data().bonuses; }
    int NotifHour() const { return Data().notifHour; }
};

struct Energy_RemoteData {
    int recoveringCoolDown = 0;  // minutes for each point
    int refillCost = 0;          // gems
    int notifLimit = 0;          // so many missing points are worth a reminder

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const Energy_RemoteData& had) { return KeepPrice(refillCost, had.refillCost); }
};

class Energy_Remote : public RemoteConfigData<Energy_RemoteData> {
public:
    int RecoveringTime() const { return Data().recoveringCoolDown; }
    int RefillCost() const { return Data().refillCost; }
    int NotifLimit() const { return Data().notifLimit; }
};

struct RemoteBooster {
    int purchaseCost = 0;  // gems

    void Describe(engine::Schema& schema);
};

struct Boosters_RemoteData {
    RemoteBooster noBurn;
    RemoteBooster doubleProfit;
    RemoteBooster instantCook;
    RemoteBooster waiter;
    RemoteBooster addCustomers;
    RemoteBooster addTime;
    RemoteBooster pudding;
    RemoteBooster cupcake;
    RemoteBooster secondChance;

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const Boosters_RemoteData& had);
};

class Boosters_Remote : public RemoteConfigData<Boosters_RemoteData> {
public:
    /// Null for what is not a booster.
    const RemoteBooster* GetBooster(CurrencyType type) const;
};

struct FailBoosters_RemoteData {
    int secondChance = 0;
    int addCustomers = 0;
    int addTime = 0;

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const FailBoosters_RemoteData& had);
};

/// The gem prices of going on after a failure.
class FailBoosters_Remote : public RemoteConfigData<FailBoosters_RemoteData> {
public:
    int SecondChance() const { return Data().secondChance; }
    int AddCustomers() const { return Data().addCustomers; }
    int AddTime() const { return Data().addTime; }
};
