/*
 * Picks an engine for each ad request and relays its answer. Engines are tried in list order, and
 * only those that are initialized and hold a ready ad count. Full-screen ads go through Show, with
 * a flag and a signal per format, while banners are kept up by a routine that looks again every
 * frame until HideBannerAd stops it.
 */
#include "belko_assets/advertisement/ad_manager.hpp"

#include "belko_assets/logging/type_based_logger.hpp"

namespace BelkoAssets::Advertisement {
namespace {

const engine::Registration<AdManager> registration;

const std::vector<engine::Asset<AdEngine>>& AdEngines() {
    return AdEngineList::Instance().Value();
}

}  // namespace

AdManager& AdManager::Instance() {
    auto& instance = engine::Slot<engine::Ref<AdManager>>();
    if (!instance) instance = engine::CreateKept<AdManager>("_AdManager");
    return *instance;
}

engine::Routine AdManager::InitializeEngines() {
    // Engines test their region as they start, and one refused too early would not be started
    // again from here.
    co_await engine::Until([] { return AdEngine::Regions().isKnown && AdEngine::Regions().isKnown(); });
    Utilities::TypeBasedLogger::Log<AdManager>("Initializing ad engines");
    for (const auto& adEngine : AdEngines())
        if (adEngine) adEngine->Initialize();
}

AdEngine* AdManager::FirstReady(Format format) {
    for (const auto& adEngine : AdEngines())
        if (adEngine && adEngine->IsInitialized() && adEngine->StateOf(format) == AdEngine::AdState::Ready)
            return adEngine.Get();
    return nullptr;
}

void AdManager::Show(Format format, OnFinished onFinished) {
    FullScreenAds& ads = format == Format::Rewarded ? rewarded : interstitial;
    if (ads.isShowing) return;

    // The flag falls before the callback runs, so the callback can ask for another ad of the same
    // format.
    const auto finish = [&ads, onFinished = std::move(onFinished)](bool result) {
        ads.isShowing = false;
        if (onFinished) onFinished(result);
        ads.finished.Raise(result);
    };
    if (AdEngine* adEngine = FirstReady(format)) {
        // Set before the call, as an engine may answer at once: set afterwards, the flag would
        // stay up and block later requests of this format.
        ads.isShowing = true;
        adEngine->ShowAd(format, finish);
    } else {
        Utilities::TypeBasedLogger::Log<AdManager>(fmt::format(
            "Could not find engine with {} ad state ready", format == Format::Rewarded ? "rewarded" : "interstitial"));
        finish(false);
    }
}

void AdManager::ShowBannerAd() {
    AdManager& self = Instance();
    if (!IsShowingBannerAd()) self.bannerAdRoutine = self.StartRoutine(self.KeepBannerUp());
}

void AdManager::HideBannerAd() {
    // Stopped first, or the routine could put a banner up again on a later frame.
    Instance().bannerAdRoutine.Stop();
    for (const auto& adEngine : AdEngines())
        if (adEngine && adEngine->IsInitialized()) adEngine->HideBannerAd();
}

engine::Routine AdManager::KeepBannerUp() {
    // HideBannerAd can leave the flag set from the last run, and with it set no banner would be
    // looked for.
    for (isBannerOnScreen = false;;) {
        if (AdEngine* adEngine = isBannerOnScreen ? nullptr : FirstReady(Format::Banner)) {
            isBannerOnScreen = true;
            adEngine->ShowBannerAd([this] { isBannerOnScreen = false; });
        }
        co_await engine::NextFrame();
    }
}

}  // namespace BelkoAssets::Advertisement
