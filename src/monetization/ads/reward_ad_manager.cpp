/*
 * Hands the ad event a callback that grants the reward and then opens the claim window, so an ad
 * whose callback never runs grants nothing.
 */
#include "monetization/ads/reward_ad_manager.hpp"

#include "belko_assets/events/game_event.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/ad_reward.hpp"

namespace {
const engine::Registration<RewardWindowEvent, AdManager> registration;
}

void RewardWindowEvent::Describe(engine::Schema& schema) {
    schema.Required("openRewardWindowEvent", openRewardWindowEvent);
}

void RewardWindowEvent::OpenRewardWindow(::AdReward& reward) {
    // Stored before the event is raised, so that a listener can already read it through
    // AdReward().
    adReward = reward;
    openRewardWindowEvent->Raise();
}

AdManager& AdManager::Instance() {
    return engine::Assets::Load<AdManager>("ads/manager");
}

void AdManager::Describe(engine::Schema& schema) {
    schema.Required("adEvent", adEvent);
    schema.Required("rewardWindowEvent", rewardWindowEvent);
}

void AdManager::ShowAd(AdReward& reward, const std::string& adName) {
    const auto onWatched = [this, &reward] {
        reward.AddReward();
        rewardWindowEvent->OpenRewardWindow(reward);
    };
    adEvent->ShowAd(this, onWatched, adName, reward.RemainingAds());
}
