#pragma once

#include "belko_assets/advertisement/ad_engine.hpp"

namespace BelkoAssets::Advertisement {

/// The one front to the ad networks. It starts those of the player's region once that is known, and shows each ad
/// from the first engine that has one.
class AdManager : public engine::Component {
public:
    using Format = AdEngine::Format;
    using OnFinished = AdEngine::OnFinished;

    /// A load-time hook.
    static void Initialize() { Instance(); }
    static AdManager& Instance();

    /// A request made while an ad of its format is on screen is dropped, unanswered.
    static void ShowRewardedAd(OnFinished onFinished) { Instance().Show(Format::Rewarded, std::move(onFinished)); }
    static void ShowInterstitialAd(OnFinished onFinished) {
        Instance().Show(Format::Interstitial, std::move(onFinished));
    }
    /// Keeps a banner up, whenever an engine has one, until it is hidden.
    static void ShowBannerAd();
    static void HideBannerAd();

    static bool IsRewardedAdReady() { return FirstReady(Format::Rewarded) != nullptr; }
    static bool IsInterstitialAdReady() { return FirstReady(Format::Interstitial) != nullptr; }
    static bool IsShowingRewardedAd() { return Instance().rewarded.isShowing; }
    static bool IsShowingInterstitialAd() { return Instance().interstitial.isShowing; }
    static bool IsShowingBannerAd() { return Instance().bannerAdRoutine.IsRunning(); }

    static engine::Signal<bool>& RewardedAdFinished() { return Instance().rewarded.finished; }
    static engine::Signal<bool>& InterstitialAdFinished() { return Instance().interstitial.finished; }
    /// Raised whenever an engine has loaded an ad of a format, which may make it the first ready.
    static engine::Signal<Format>& AdLoaded() { return AdEngine::AdLoaded(); }

    void OnFirstFrame() override { StartRoutine(InitializeEngines()); }

private:
    struct FullScreenAds {
        bool isShowing = false;
        engine::Signal<bool> finished;
    };

    static AdEngine* FirstReady(Format format);
    static engine::Routine InitializeEngines();
    void Show(Format format, OnFinished onFinished);
    engine::Routine KeepBannerUp();

    FullScreenAds rewarded, interstitial;
    engine::RoutineHandle bannerAdRoutine;
    bool isBannerOnScreen = false;
};

}  // namespace BelkoAssets::Advertisement
