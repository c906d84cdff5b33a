/*
 * Passes a screen's request for a rewarded ad to the listener that can show it, and the outcome
 * back to the screen. ShowAd stores the request and starts the video, and VideoCallback later
 * takes the request out, reports it and runs the reward callback. One request is kept at a time,
 * so a new one replaces the last.
 */
#include "monetization/ads/ad_event.hpp"

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "monetization/ads/video_ad.hpp"

namespace {
const engine::Registration<AdEvent, AdEventListener> registration;
}

AdEvent& AdEvent::Instance() {
    return engine::Assets::Load<AdEvent>("ads/event");
}

void AdEvent::SendAnalyticEvent(const std::string& ad, bool isFinished, int remainingAds) {
    const std::string word = isFinished ? "Finished" : "Clicked";
    TovoAnalyticEvents::LogEvent("Ad:" + ad + ":" + word, "Ad_" + ad + "_" + word);
    if (!isFinished) return;

    TovoSegment::SegmentControll(SegmentEnum::adWatch);
    // The count was taken at the request, before this view was booked, hence the minus one: a
    // request made with 3 left reports 2.
    TovoAnalyticEvents::Firebase_ExtraInfo(
        "AdWatch", fmt::format("_L.{}_GR.{}_AP.{}_RA.{}", PlayerInfo::LevelIndex() + 1,
                               engine::EnumName(LevelResultManager::LastResult()), ad, remainingAds - 1));
    TovoAnalyticEvents::AppMetrica_Event("AdWatch");
}

void AdEvent::Register(AdEventListener& listener) {
    listeners.emplace_back(listener);
}

void AdEvent::Unregister(AdEventListener& listener) {
    std::erase_if(listeners, [&](const auto& each) { return each.Get() == &listener; });
}

bool AdEvent::IsAdReady() const {
    // The listener registered last serves the ads. When it unregisters, the one before it takes
    // over.
    return !listeners.empty() && listeners.back()->IsAdReady();
}

void AdEvent::ShowAd(const engine::Trackable* owner, std::function<void()> onAdWatched, std::string adName,
                     int remainingAds) {
    SendAnalyticEvent(adName, false, remainingAds);
    // Stored before the video starts, so the request is in place even if the answer comes during
    // the call.
    request = {engine::Watch(*owner), std::move(onAdWatched), std::move(adName), remainingAds};
    if (!listeners.empty()) listeners.back()->ShowVideoAd();
}

void AdEvent::VideoCallback(bool rewarded) {
    // Emptied before the callback runs: a repeated answer finds nothing to reward, and a callback
    // that asks for another ad keeps its new request.
    const auto answered = std::exchange(request, std::nullopt);
    if (!rewarded || !answered) return;
    SendAnalyticEvent(answered->adName, true, answered->remainingAds);
    // The view has been reported by now, even if the screen that asked is gone; only its callback
    // is dropped.
    if (answered->owner.Target() && answered->onAdWatched) answered->onAdWatched();
}

void AdEventListener::Describe(engine::Schema& schema) {
    schema.Required("videoAd", videoAd);
    schema.Required("adEvent", adEvent);
    schema.Action("VideoCallback", &AdEventListener::VideoCallback);
}

bool AdEventListener::IsAdReady() const {
    return videoAd->IsReady();
}

void AdEventListener::ShowVideoAd() {
    videoAd->Show();
}
