/*
 * Decides when each of the map's ads is on offer and books what a watched one gives.
 * AdRewardInitializer feeds the remote settings into the three shared reward assets, and CanWatch
 * then weighs the daily limit, the network, the player's level and the spacing. Watching goes
 * through AddReward, whose base version counts the watch before the derived class grants its
 * reward.
 */
#include "monetization/ads/ad_reward.hpp"

#include "foundation/time/game_timer.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "platform/network.hpp"

namespace {
const engine::Registration<AdReward_Main, AdReward_Energy, AdRewardInitializer> registration;
}

void AdReward::Describe(engine::Schema& schema) {
    schema.Field("type", type);
    schema.Required("sprite", sprite);
    schema.Field("spaceCount", spaceCount);
}

void AdReward::Init(int newRewardCount, int adLimit, bool hasPassedLevelLimit, int newSpacing) {
    rewardCount = newRewardCount;
    watchLimit = adLimit;
    passedLevelLimit = hasPassedLevelLimit;
    spacing = newSpacing;
    // Each visit adds one. With a spacing of 3, an ad that restarts its count on a watch is back
    // after three more visits.
    ++spaceCount;
}

std::string AdReward::TypeName() const {
    return std::string(engine::EnumName(type));
}

bool AdReward::CanWatch() const {
    return RemainingAds() > 0 && platform::Net().IsReachable() && passedLevelLimit && SpacingCondition();
}

void AdReward::AddReward() {
    StoredWatchCount().Add();
    // Derived classes call this version first, so listeners run before the currency or energy is
    // granted and before the spacing restarts.
    onAdWatchd.Raise();
}

void AdReward_Main::Describe(engine::Schema& schema) {
    AdReward::Describe(schema);
    schema.Required("currency", currency);
}

void AdReward_Main::AddReward() {
    AdReward::AddReward();
    // The amount is booked here, while the counters get their signal from AddRewardUI once the
    // player claims it.
    currency->Add(RewardCount(), false);
    RestartSpacing();
}

void AdReward_Main::AddRewardUI() {
    currency->Raise();
}

void AdReward_Energy::Describe(engine::Schema& schema) {
    AdReward::Describe(schema);
    schema.Required("energy", energy);
}

// Does not restart the spacing, because this type's SpacingCondition is true in any case; only the
// daily limit, network and level hold it back.
void AdReward_Energy::AddReward() {
    AdReward::AddReward();
    energy->RecoveringTime().Decrease();
}

void AdRewardInitializer::Describe(engine::Schema& schema) {
    schema.Required("remote", remote);
    schema.Required("gemAd", gemAd);
    schema.Required("coinAd", coinAd);
    schema.Required("energyAd", energyAd);
}

void AdRewardInitializer::OnActivate() {
    GameTimer::NewDayEvent().Add(this, &AdRewardInitializer::ResetWatchedCount);
}

void AdRewardInitializer::OnDeactivate() {
    GameTimer::NewDayEvent().Remove(this, &AdRewardInitializer::ResetWatchedCount);
}

void AdRewardInitializer::Init() {
    // A second call on the same component must do nothing, or one visit would count twice towards
    // the spacing.
    if (std::exchange(isInitialized, true)) return;
    // The level index counts from 0 and the start level from 1: a start level of 5 is passed at
    // index 4.
    const bool passed = PlayerInfo::LevelIndex() + 1 >= remote->StartLevel();
    gemAd->Init(remote->FreeGems(), remote->GemAdLimit(), passed, remote->Spacing());
    coinAd->Init(remote->FreeCoins(), remote->CoinAdLimit(), passed, remote->Spacing());
    energyAd->Init(1, remote->EnergyAdLimit(), passed, remote->Spacing());
}

void AdRewardInitializer::ResetWatchedCount() {
    for (const auto& reward : {gemAd, coinAd, energyAd}) reward->ResetWatchCount();
}
