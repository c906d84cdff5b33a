#pragma once

#include "belko_assets/advertisement/network_engine.hpp"
#include "belko_assets/values/platform_based_value.hpp"

namespace BelkoAssets::Advertisement {

/// For the home market. Its kit loads the next ad by itself, and tells of the reward when the ad closes.
class AdiveryEngine : public NetworkEngine {
public:
    static constexpr std::string_view networkName = "Adivery";

    AdiveryEngine() : NetworkEngine(networkName) {}
    void Describe(engine::Schema& schema) override;

private:
    bool IsEngineAllowed() const override { return IsLocalEngineAllowed(); }
    const std::string& PlacementOf(Format format) const override;
    void Initialize_Internal() override;
    engine::Routine PreloadAd(Format format) override;
    void ShowAd_Internal(Format format, OnFinished onFinished) override;
    void OnClosed(const Report& report);
    void OnShowFailed(const Report& report);
    void Finish(Format format, bool result);

    std::string rewardedAdId, interstitialAdId;
};

/// For the home market. Each ad is asked for anew.
class TapsellEngine : public NetworkEngine {
public:
    static constexpr std::string_view networkName = "Tapsell";

    TapsellEngine() : NetworkEngine(networkName) {}
    void Describe(engine::Schema& schema) override;

private:
    bool IsEngineAllowed() const override { return IsLocalEngineAllowed(); }
    const std::string& PlacementOf(Format format) const override;
    void Initialize_Internal() override;
    engine::Routine StartKit();
    void ShowAd_Internal(Format format, OnFinished onFinished) override { BeginShow(format, std::move(onFinished)); }
    void OnLoadFailed(const Report& report);
    void OnRewarded(const Report& report);
    void OnClosed(const Report& report);
    void OnShowFailed(const Report& report);

    std::string rewardedAdId, interstitialAdId;
};

/// For the rest of the world. Its kit also has the consent form.
class AppLovinEngine : public NetworkEngine {
public:
    static constexpr std::string_view networkName = "AppLovin";

    AppLovinEngine() : NetworkEngine(networkName) {}
    void Describe(engine::Schema& schema) override;

private:
    bool IsEngineAllowed() const override { return IsGlobalEngineAllowed(); }
    const std::string& PlacementOf(Format format) const override;
    void Initialize_Internal() override;
    engine::Routine StartKit();
    void ShowAd_Internal(Format format, OnFinished onFinished) override;
    void OnLoadFailed(const Report& report);
    void OnRewarded(const Report& report);
    void OnHidden(const Report& report);
    void OnDisplayFailed(const Report& report);
    void Finish(Format format, bool result);

    PlatformBasedString rewardedAdId, interstitialAdId;
};

/// Holds a network's place in the list: never allowed, and supports nothing.
class NoopEngine : public AdEngine {
private:
    bool IsEngineAllowed() const override { return false; }
    bool IsSupported(Format) const override { return false; }
    void Initialize_Internal() override {}
    engine::Routine PreloadAd(Format) override { co_return; }
    void ShowAd_Internal(Format, OnFinished onFinished) override { onFinished(false); }
};

class AdMobEngine : public NoopEngine {};
class VideoNetworkAdsEngine : public NoopEngine {};

}  // namespace BelkoAssets::Advertisement
