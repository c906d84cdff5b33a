/*
 * Carries an ad network from its start to its shows, with the common steps here and the network's
 * own in virtual methods. Initialize leads to Initialize_Internal, which reports success through
 * SetInitialized, and that starts a preloading routine for each supported format. The state kept
 * per format ties the parts together: SetState announces a newly ready ad, and the preload loop
 * waits for a format to fall back to None. Requests to show or hide pass Accepts first.
 */
#include "belko_assets/advertisement/ad_engine.hpp"

#include <cctype>

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/runtime/routine_runner.hpp"

namespace BelkoAssets::Advertisement {
namespace {

const engine::Registration<AdEngineList> registration;

// Held in a slot rather than in an engine, so one subscription hears of the ads of all engines.
struct LoadedAds {
    engine::Signal<AdEngine::Format> loaded;
};

}  // namespace

using enum AdEngine::Format;
using Utilities::TypeBasedLogger;

engine::Signal<AdEngine::Format>& AdEngine::AdLoaded() {
    return engine::Slot<LoadedAds>().loaded;
}

bool AdEngine::IsLocalEngineAllowed() {
    // A test that is not set counts as not allowed.
    return Regions().isLocal && Regions().isLocal();
}

bool AdEngine::IsGlobalEngineAllowed() {
    return Regions().isGlobal && Regions().isGlobal();
}

void AdEngine::Initialize() {
    if (!IsEngineAllowed()) return Log("Skipping initialization, engine not allowed");
    if (isInitialized) return LogWarning("Skipping initialization, already initialized");
    Log("Initializing");
    Initialize_Internal();
}

void AdEngine::SetInitialized() {
    // A second call ends here, so the signal is raised once and no second set of preload routines
    // starts.
    if (std::exchange(isInitialized, true)) return;
    Initialized.Raise();
    Log("Initialized");
    Log(fmt::format("Supported ad types: rewarded: {}, interstitial: {}, banner: {}", IsSupported(Rewarded),
                    IsSupported(Interstitial), IsSupported(Banner)));
    PreloadAds();
}

void AdEngine::PreloadAds() {
    if (!IsEngineAllowed())
        return LogWarning(
            fmt::format("Preload ad request failed, engine allowed {}, initialized: {}", false, isInitialized));
    Log("Preloading ads");
    for (const Format format : {Rewarded, Interstitial, Banner}) {
        if (!IsSupported(format)) continue;
        Log(fmt::format("Preloading {} ads", Word(format)));
        RoutineRunner::RunRoutine(PreloadAd(format));
    }
}

engine::Routine AdEngine::PreloadAd_Loop(Format format, std::function<void()> request) {
    for (;;) {
        if (StateOf(format) == AdState::None) {
            // Set before the request goes out: if the answer came at once, setting Loading
            // afterwards would overwrite it.
            SetState(format, AdState::Loading);
            request();
        }
        // A failed load that sets None ends this wait; 3 real seconds later the loop looks again,
        // and asks only if the state is still None.
        co_await engine::Until([&] { return StateOf(format) == AdState::None; });
        co_await engine::RealSeconds(defaultPreloadRetryInterval);
    }
}

void AdEngine::SetState(Format format, AdState state) {
    const AdState before = std::exchange(states.at(int(format)), state);
    Log(fmt::format("{} ad state changing: {} -> {}", Title(format), engine::EnumName(before),
                    engine::EnumName(state)));
    if (state == AdState::Ready && before != AdState::Ready) AdLoaded().Raise(format);
}

bool AdEngine::Accepts(std::string_view verb, Format format) const {
    if (IsEngineAllowed() && isInitialized && IsSupported(format)) return true;
    LogWarning(fmt::format("{} {} ad request failed, engine allowed: {}, initialized: {}, supported: {}", verb,
                           Word(format), IsEngineAllowed(), isInitialized, IsSupported(format)));
    return false;
}

void AdEngine::ShowAd(Format format, OnFinished onFinished) {
    // Engines may call what they are given without testing it: this wrapper is never empty, and
    // does the test for a caller who passed no callback.
    const auto finish = [this, format, onFinished = std::move(onFinished)](bool result) {
        Log(fmt::format("{} ad finished, {}: {}", Title(format), format == Rewarded ? "rewarded" : "success", result));
        if (onFinished) onFinished(result);
    };
    if (!Accepts("Show", format)) return finish(false);
    Log(fmt::format("Showing {} ad", Word(format)));
    ShowAd_Internal(format, finish);
}

void AdEngine::ShowBannerAd(const std::function<void()>& onHide) {
    if (!Accepts("Show", Banner)) return;
    Log("Showing banner ad");
    ShowBannerAd_Internal(onHide);
}

void AdEngine::HideBannerAd() {
    if (!Accepts("Hide", Banner)) return;
    Log("Hiding banner ad");
    HideBannerAd_Internal();
}

std::string_view AdEngine::Title(Format format) {
    return engine::EnumName(format);
}

std::string AdEngine::Word(Format format) {
    std::string word(Title(format));
    word[0] = char(std::tolower(word[0]));
    return word;
}

void AdEngine::Log(std::string_view line) const {
    // The typeid is that of the object, not of this base class, so a line is logged under the
    // network's own type, such as TapsellEngine.
    TypeBasedLogger::Log(typeid(*this), line);
}

void AdEngine::LogWarning(std::string_view line) const {
    TypeBasedLogger::LogWarning(typeid(*this), line);
}

void AdEngine::LogError(std::string_view line) const {
    TypeBasedLogger::LogError(typeid(*this), line);
}

}  // namespace BelkoAssets::Advertisement
