/*
 * Takes the granted reward from the event as the window activates, paints its sprite and count,
 * and holds it until either the claim or the deactivation passes it on through AddRewardUI.
 */
#include "shop/ads/reward_window.hpp"

#include "meta/flights/flying_currencies_controller.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/reward_ad_manager.hpp"

namespace {
const engine::Registration<RewardWindow> registration;
}

void RewardWindow::Describe(engine::Schema& schema) {
    schema.Required("rewardWindowEvent", rewardWindowEvent);
    schema.Required("rewardImage", rewardImage);
    schema.Required("rewardCountText", rewardCountText);
    schema.Action("EarnRewardUI", &RewardWindow::EarnRewardUI);
}

void RewardWindow::OnActivate() {
    adReward = rewardWindowEvent->AdReward();
    rewardImage->SetSprite(adReward->Sprite());
    rewardCountText->SetText(fmt::format("x {}", adReward->RewardCount()));
}

void RewardWindow::OnDeactivate() {
    if (adReward) adReward->AddRewardUI();
}

void RewardWindow::EarnRewardUI() {
    // Emptying the field first lets a reward be claimed only once: a second press stops at the
    // null check, and OnDeactivate later finds nothing left to add.
    const engine::Asset<AdReward> claimed = std::exchange(adReward, {});
    if (!claimed) return;
    claimed->AddRewardUI();

    auto* flights = FlyingCurrenciesController::Instance();
    // Energy gets no flight. Of the other types, whatever is not Gem flies as coins.
    if (flights && claimed->Type() != AdType::Energy)
        flights->FlyMany(claimed->Type() == AdType::Gem ? CurrencyType::Gem : CurrencyType::Coin, {0, 0});
}
