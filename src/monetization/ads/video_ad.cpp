/*
 * Shows rewarded ads and passes on how they ended; the limited form also rations them. A tap leads
 * to Show, and the ad's callback to InvokeShowEvent, where the limited form counts the view. The
 * count and the cycle's start are preferences, which OnFrame reads to draw the countdown and,
 * through DeltaMinutes, to refill.
 */
#include "monetization/ads/video_ad.hpp"

#include "belko_assets/advertisement/ad_manager.hpp"
#include "belko_assets/advertisement/watch_count.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/time/game_clock.hpp"

namespace {

const engine::Registration<VideoAd, LimitedVideoAd> registration;

const WatchCount seenAdsCount{"rewarded_seenAdsCount"};
const PrefDate lastTime{"rewarded_Ads_LastTime"};

}  // namespace

void VideoAd::Describe(engine::Schema& schema) {
    schema.Field("showEvent", showEvent);
    schema.Action("Show", &VideoAd::Show);
}

void VideoAd::OnCreate() {
    // Show is virtual, so a tap on a limited ad also passes its check for views left.
    if (auto* button = Owner().Get<engine::Button>()) button->onClick.Add(this, &VideoAd::Show);
}

bool VideoAd::IsReady() const {
    return BelkoAssets::Advertisement::AdManager::IsRewardedAdReady();
}

void VideoAd::Show() {
    // The callback may come after this component is gone, so it tests its reference first.
    BelkoAssets::Advertisement::AdManager::ShowRewardedAd([self = engine::Ref<VideoAd>(this)](bool rewarded) {
        if (self) self->InvokeShowEvent(rewarded);
    });
}

void LimitedVideoAd::Describe(engine::Schema& schema) {
    VideoAd::Describe(schema);
    schema.Field("refillTime", refillTime);
    schema.Field("limitCount", limitCount);
    schema.Required("timerText", timerText);
    schema.Required("counterText", counterText);
    schema.Field("adsExistActions", adsExistActions);
    schema.Field("adsFinishedActions", adsFinishedActions);
    schema.Field("onAdCompleted", onAdCompleted);
}

bool LimitedVideoAd::HasViewsLeft() const {
    return seenAdsCount.Left(limitCount) > 0;
}

void LimitedVideoAd::Show() {
    if (HasViewsLeft()) VideoAd::Show();
}

void LimitedVideoAd::InvokeShowEvent(bool rewarded) {
    VideoAd::InvokeShowEvent(rewarded);
    if (rewarded) {
        // Only a rewarded view counts. With a limit of 3, the first takes the count from 0 to 1
        // and stamps the cycle's start; the next two leave that stamp alone.
        seenAdsCount = std::min(seenAdsCount.Watched(limitCount) + 1, limitCount);
        if (seenAdsCount.Watched(limitCount) == 1) lastTime = engine::DateTime::Now();
        onAdCompleted.Invoke();
    }
    RunActions();
}

void LimitedVideoAd::RunActions() const {
    (HasViewsLeft() ? adsExistActions : adsFinishedActions).Invoke();
}

engine::DateTime LimitedVideoAd::CycleStart() const {
    // A start that is missing or that play cannot have written begins the wait now.
    if (!lastTime.Exists() || !IsPlayedMoment(lastTime)) lastTime = engine::DateTime::Now();
    return lastTime;
}

double LimitedVideoAd::DeltaMinutes() {
    const auto now = engine::DateTime::Now();
    const double minutes = (now - CycleStart()).TotalMinutes();
    // With nothing watched there is no cycle to end. Otherwise, at a refill time of 30, a wait of
    // 29 minutes is just returned, while 30 empties the count.
    if (minutes < refillTime || seenAdsCount.Watched(limitCount) == 0) return minutes;
    lastTime = now;
    seenAdsCount = 0;
    RunActions();
    return 0;
}

void LimitedVideoAd::OnFrame() {
    if (HasViewsLeft()) {
        timerText->SetText("");
    } else {
        const auto left = engine::TimeSpan::FromMinutes(refillTime - DeltaMinutes());
        timerText->SetText(fmt::format("{} : {} : {}", int(left.TotalHours()), left.Minutes(), left.Seconds()));
    }
    // Read last, since DeltaMinutes may just have refilled the count.
    counterText->SetNumber(seenAdsCount.Left(limitCount));
}
