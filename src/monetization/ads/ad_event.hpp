#pragma once

#include <functional>

#include "engine/engine.hpp"
#include "gamedata/goals/daily_task_manager.hpp"

class AdEventListener;
class VideoAd;

/// Lets any screen ask for a rewarded ad without knowing the `VideoAd` that shows it. The game's one is "ads/event".
class AdEvent : public engine::DataAsset, public IAdAvailability {
public:
    static AdEvent& Instance();
    /// Reports the click on an ad, or its rewarded end. `remainingAds` still counts this one.
    static void SendAnalyticEvent(const std::string& ad, bool isFinished, int remainingAds);

    void Register(AdEventListener& listener);
    void Unregister(AdEventListener& listener);

    /// False while no listener is active.
    bool IsAdReady() const override;
    /// `onAdWatched` is called for a rewarded view only, and only while `owner` lives.
    void ShowAd(const engine::Trackable* owner, std::function<void()> onAdWatched, std::string adName,
                int remainingAds);
    void VideoCallback(bool rewarded);

private:
    struct Request {
        engine::Watch owner;
        std::function<void()> onAdWatched;
        std::string adName;
        int remainingAds = 0;
    };

    std::vector<engine::Ref<AdEventListener>> listeners;
    std::optional<Request> request;
};

/// Serves an `AdEvent` with a `VideoAd` while it is active.
class AdEventListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { adEvent->Register(*this); }
    void OnDeactivate() override { adEvent->Unregister(*this); }

    bool IsAdReady() const;
    void ShowVideoAd();
    void VideoCallback(bool rewarded) { adEvent->VideoCallback(rewarded); }

private:
    engine::Ref<VideoAd> videoAd;
    engine::Asset<AdEvent> adEvent;
};
