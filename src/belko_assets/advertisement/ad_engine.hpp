#pragma once

#include <array>
#include <functional>

#include "belko_assets/values/scriptable_value.hpp"
#include "engine/engine.hpp"

namespace BelkoAssets::Advertisement {

/// One ad network. It refuses what its region, its state or its formats rule out, and keeps an ad of each format
/// loaded.
class AdEngine : public engine::DataAsset {
public:
    enum class AdState { None, Loading, Ready, Showing, Completed, Closed };
    enum class Format { Rewarded, Interstitial, Banner };
    /// Called once: whether a rewarded ad earned its reward, or an interstitial was shown.
    using OnFinished = std::function<void(bool)>;

    /// Real seconds between losing an ad and asking for the next.
    static constexpr float defaultPreloadRetryInterval = 3;

    static bool IsLocalEngineAllowed();
    static bool IsGlobalEngineAllowed();
    /// Regions are a higher layer's knowledge, which it hands down here. Until then they are unknown.
    struct RegionTests {
        bool (*isKnown)() = nullptr;
        bool (*isLocal)() = nullptr;
        bool (*isGlobal)() = nullptr;
    };
    static RegionTests& Regions() { return engine::Slot<RegionTests>(); }
    /// Raised whenever an engine has come to hold a loaded ad of a format, ready to show.
    static engine::Signal<Format>& AdLoaded();

    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    AdState StateOf(Format format) const { return states.at(int(format)); }

    void ShowAd(Format format, OnFinished onFinished);
    void ShowBannerAd(const std::function<void()>& onHide);
    void HideBannerAd();

    engine::Signal<> Initialized;

protected:
    virtual bool IsEngineAllowed() const = 0;
    virtual bool IsSupported(Format format) const = 0;
    /// Ends in `SetInitialized`, if the network comes up.
    virtual void Initialize_Internal() = 0;
    virtual engine::Routine PreloadAd(Format format) = 0;
    virtual void ShowAd_Internal(Format format, OnFinished onFinished) = 0;
    virtual void ShowBannerAd_Internal(const std::function<void()>& /*onHide*/) {}
    virtual void HideBannerAd_Internal() {}

    void SetInitialized();
    void SetState(Format format, AdState state);
    /// Sends `request` now, and again a while after each time that the format is left without an ad.
    engine::Routine PreloadAd_Loop(Format format, std::function<void()> request);

    /// "Rewarded" to begin a line, "rewarded" within one.
    static std::string_view Title(Format format);
    static std::string Word(Format format);
    void Log(std::string_view line) const;
    void LogWarning(std::string_view line) const;
    void LogError(std::string_view line) const;

private:
    void PreloadAds();
    /// Logs why not.
    bool Accepts(std::string_view verb, Format format) const;

    std::array<AdState, 3> states{};
    bool isInitialized = false;
};

/// The engines, the most preferred first.
class AdEngineList : public ScriptableValue::ScriptableValueList<engine::Asset<AdEngine>> {
public:
    static AdEngineList& Instance() { return engine::Assets::Load<AdEngineList>("ads/AdEngineList"); }
};

}  // namespace BelkoAssets::Advertisement
