/*
 * Runs a button that plays a rewarded ad, and keeps it visible only while it has something to
 * offer. GemAdButton starts the ad and hides itself when its reward can no longer be watched;
 * GemAdButtonController shows or hides it again on a new day, after a finished ad and when a
 * rewarded one has loaded.
 */
#include "shop/ads/gem_ad_button.hpp"

#include "belko_assets/advertisement/ad_manager.hpp"
#include "foundation/time/game_timer.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/reward_ad_manager.hpp"

namespace {
const engine::Registration<GemAdButton, GemAdButtonController> registration;
}

void GemAdButton::Describe(engine::Schema& schema) {
    schema.Field("adManager", adManager);
    schema.Required("adReward", adReward);
    schema.Action("OnClick", &GemAdButton::OnClick);
}

void GemAdButton::OnActivate() {
    adReward->Register(this, &GemAdButton::DisableButton);
}

void GemAdButton::OnDeactivate() {
    adReward->Unregister(this, &GemAdButton::DisableButton);
}

void GemAdButton::OnClick() {
    (adManager ? *adManager : AdManager::Instance()).ShowAd(*adReward, "FreeGemsButton");
}

void GemAdButton::DisableButton() {
    // This only ever hides the button; showing it again is left to the controller.
    if (!adReward->CanWatch()) Owner().SetActive(false);
}

void GemAdButtonController::Describe(engine::Schema& schema) {
    schema.Required("button", button);
    schema.Field("adEvent", adEvent);
    schema.Required("adReward", adReward);
}

void GemAdButtonController::OnCreate() {
    using Ads = BelkoAssets::Advertisement::AdManager;
    // Only the new day takes the path with later checks; the other two events set the button once,
    // at the moment they arrive.
    GameTimer::NewDayEvent().Add(this, &GemAdButtonController::CheckButtonState);
    Ads::RewardedAdFinished().Add(this, &GemAdButtonController::SetButtonState);
    Ads::AdLoaded().Add(this, [this](Ads::Format format) {
        if (format == Ads::Format::Rewarded) SetButtonState();
    });
}

void GemAdButtonController::CheckButtonState() {
    // Sets the button at once, then again 5 and 10 seconds from now, both counted from this call.
    SetButtonState();
    // An ad may still be loading.
    for (const float seconds : {5.0f, 10.0f}) CallAfter(seconds, [this] { SetButtonState(); });
}

void GemAdButtonController::SetButtonState() {
    // Both must hold: an ad ready to play, and a reward that may still be watched.
    button->SetActive((adEvent ? *adEvent : AdEvent::Instance()).IsAdReady() && adReward->CanWatch());
}
