/*
 * Registers the records that tune the economy, from ads and chests to energy and boosters, and
 * ties each data field to its name in the schema. Where a record has several prices or rewards,
 * its KeepPricesOf passes them one by one to KeepPrice together with the value held before, and
 * reports whether any call returned true. Limits, cooldowns and levels are not passed and so are
 * taken as they come.
 */
#include "gamedata/remote/economy_records.hpp"

namespace {
const engine::Registration<Ad_Remote, Chest_Remote, Cupcake_Remote, DailyBonus_Remote, Energy_Remote, Boosters_Remote,
                           FailBoosters_Remote>
    registration;
}

// The strings are the names the values are looked up by, so renaming a member is harmless while
// changing its string is not.
void Ad_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("freeGems", freeGems);
    schema.Field("freeCoins", freeCoins);
    schema.Field("startLevel", startLevel);
    schema.Field("spacing", spacing);
    schema.Field("gemAdLimit", gemAdLimit);
    schema.Field("coinAdLimit", coinAdLimit);
    schema.Field("energyAdLimit", energyAdLimit);
    schema.Field("doubleCoinAdLimit", doubleCoinAdLimit);
    schema.Field("reviveAdLimit_AC", reviveAdLimit_AC);
    schema.Field("reviveAdLimit_AT", reviveAdLimit_AT);
    schema.Field("reviveAdLimit_SC", reviveAdLimit_SC);
    schema.Field("dailyTaskAdLimit", dailyTaskAdLimit);
    schema.Field("dailyBonusMultiplier", dailyBonusMultiplier);
}

// With |= all three calls run even after one has returned true. If freeGems is kept, freeCoins and
// the multiplier are still checked, which || would leave out.
bool Ad_RemoteData::KeepPricesOf(const Ad_RemoteData& had) {
    bool kept = KeepPrice(freeGems, had.freeGems);
    kept |= KeepPrice(freeCoins, had.freeCoins);
    kept |= KeepPrice(dailyBonusMultiplier, had.dailyBonusMultiplier);
    return kept;
}

void Chest_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("minReward", minReward);
    schema.Field("additionalReward", additionalReward);
    schema.Field("rewardPerLevel", rewardPerLevel);
    schema.Field("maxReward", maxReward);
}

// All four numbers shape the reward, so each is checked on its own; one bad value does not undo
// the other three.
bool Chest_RemoteData::KeepPricesOf(const Chest_RemoteData& had) {
    // Below zero, the growth and the cap would shrink the chest to nothing as the player goes on.
    bool kept = KeepPrice(minReward, had.minReward);
    kept |= KeepPrice(additionalReward, had.additionalReward);
    kept |= KeepPrice(rewardPerLevel, had.rewardPerLevel);
    kept |= KeepPrice(maxReward, had.maxReward);
    return kept;
}

void Cupcake_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("collectCoolDown", collectCoolDown);
    schema.Field("maxStorageCapacity", maxStorageCapacity);
    schema.Field("baseStorageUpgradeCost", baseStorageUpgradeCost);
    schema.Field("additionalStorageUpgradeCost", additionalStorageUpgradeCost);
}

// The cooldown and the capacity are not prices and stay as received.
bool Cupcake_RemoteData::KeepPricesOf(const Cupcake_RemoteData& had) {
    // The step too: a negative one would make each upgrade cheaper than the last, down to nothing.
    bool kept = KeepPrice(baseStorageUpgradeCost, had.baseStorageUpgradeCost);
    kept |= KeepPrice(additionalStorageUpgradeCost, had.additionalStorageUpgradeCost);
    return kept;
}

// Used for each element of the bonuses list below. Of these three fields the amount alone is
// guarded, in the header.
void DailyBonusItemData::Describe(engine::Schema& schema) {
    schema.Field("type", type);
    schema.Field("amount", amount);
    schema.Field("spriteIndex", spriteIndex);
}

void DailyBonus_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("bonuses", bonuses);
    schema.Field("notifHour", notifHour);
}

void Energy_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("recoveringCoolDown", recoveringCoolDown);
    schema.Field("refillCost", refillCost);
    schema.Field("notifLimit", notifLimit);
}

// Each booster is an object of its own with a purchaseCost inside, not a bare number.
void RemoteBooster::Describe(engine::Schema& schema) {
    schema.Field("purchaseCost", purchaseCost);
}

void Boosters_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("noBurn", noBurn);
    schema.Field("doubleProfit", doubleProfit);
    schema.Field("instantCook", instantCook);
    schema.Field("waiter", waiter);
    schema.Field("addCustomers", addCustomers);
    schema.Field("addTime", addTime);
    schema.Field("pudding", pudding);
    schema.Field("cupcake", cupcake);
    schema.Field("secondChance", secondChance);
}

// Starts from false, so the result is true only if at least one of the nine costs was kept.
bool Boosters_RemoteData::KeepPricesOf(const Boosters_RemoteData& had) {
    bool kept = false;
    // Pointers to members let one line compare the same booster in both records. A new booster has
    // to be added to this list as well as to Describe and GetBooster: left out here, its cost
    // would go unchecked without any error.
    for (auto member :
         {&Boosters_RemoteData::noBurn, &Boosters_RemoteData::doubleProfit, &Boosters_RemoteData::instantCook,
          &Boosters_RemoteData::waiter, &Boosters_RemoteData::addCustomers, &Boosters_RemoteData::addTime,
          &Boosters_RemoteData::pudding, &Boosters_RemoteData::cupcake, &Boosters_RemoteData::secondChance})
        kept |= KeepPrice((this->*member).purchaseCost, (had.*member).purchaseCost);
    return kept;
}

// Unlike the boosters above, these prices are bare integers, although three of the names are the
// same. The two records are separate, so a change to secondChance in one leaves the other alone.
void FailBoosters_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("secondChance", secondChance);
    schema.Field("addCustomers", addCustomers);
    schema.Field("addTime", addTime);
}

// The same walk over members as for the boosters, without the inner purchaseCost.
bool FailBoosters_RemoteData::KeepPricesOf(const FailBoosters_RemoteData& had) {
    bool kept = false;
    for (auto member : {&FailBoosters_RemoteData::secondChance, &FailBoosters_RemoteData::addCustomers,
                        &FailBoosters_RemoteData::addTime})
        kept |= KeepPrice(this->*member, had.*member);
    return kept;
}

// The pointer leads into the record's own data and is not a copy, so it is best read at once and
// not stored. Currencies that are not boosters end in the default, and callers have to check for
// null.
const RemoteBooster* Boosters_Remote::GetBooster(CurrencyType type) const {
    switch (type) {
        case CurrencyType::NoBurn: return &Data().noBurn;
        case CurrencyType::DoubleProfit: return &Data().doubleProfit;
        case CurrencyType::InstantCook: return &Data().instantCook;
        case CurrencyType::Waiter: return &Data().waiter;
        case CurrencyType::AddCustomers: return &Data().addCustomers;
        case CurrencyType::AddTime: return &Data().addTime;
        case CurrencyType::Pudding: return &Data().pudding;
        case CurrencyType::Cupcake: return &Data().cupcake;
        case CurrencyType::SecondChance: return &Data().secondChance;
        default: return nullptr;
    }
}
