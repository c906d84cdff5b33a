/*
 * Adapts three ad kits to the common engine, each with its own way of starting, refilling and
 * reporting. Kit reports come in as signals; a handler asks ShowOf which show a report belongs to
 * and answers it once through FinishShow, with the state that the format takes next. That state
 * drives the refill: None makes the shared preload loop ask for another ad, while Loading means
 * that the kit is already fetching one. Handlers are connected before SetInitialized, because that
 * call starts the preloading whose reports they receive.
 */
#include "belko_assets/advertisement/ad_networks.hpp"

#include "belko_assets/runtime/routine_runner.hpp"

namespace BelkoAssets::Advertisement {
namespace {
const engine::Registration<AdiveryEngine, TapsellEngine, AppLovinEngine, NoopEngine, AdMobEngine, VideoNetworkAdsEngine>
    registration;
}

using enum AdEngine::Format;

void AdiveryEngine::Describe(engine::Schema& schema) {
    schema.Field("rewardedAdId", rewardedAdId);
    schema.Field("interstitialAdId", interstitialAdId);
}

const std::string& AdiveryEngine::PlacementOf(Format format) const {
    // A banner would get the interstitial ID as well, but IsSupported rules banners out before a
    // placement is needed.
    return format == Rewarded ? rewardedAdId : interstitialAdId;
}

void AdiveryEngine::Initialize_Internal() {
    // Returning without SetInitialized leaves the engine out of use: nothing is preloaded, and
    // Accepts refuses its shows.
    if (Key().empty()) return LogWarning("App ID is empty");
    Kit().Initialize(Key());
    if (!Kit().IsSupported()) return LogWarning("Failed to initialize, not supported");
    Kit().loaded.Add(this, &AdiveryEngine::OnLoaded);
    Kit().closed.Add(this, &AdiveryEngine::OnClosed);
    Kit().showFailed.Add(this, &AdiveryEngine::OnShowFailed);
    SetInitialized();
}

// Replaces the shared loop with a single request, since the kit refills by itself. From then on
// the format waits in Loading between ads, not in None.
engine::Routine AdiveryEngine::PreloadAd(Format format) {
    if (!HasPlacement(format)) co_return;
    SetState(format, AdState::Loading);
    Load(format, platform::AdRefill::Automatic);
}

void AdiveryEngine::ShowAd_Internal(Format format, OnFinished onFinished) {
    // Ready is only what was last reported, so the kit itself is asked again before the show
    // begins.
    if (Kit().IsLoaded(PlacementOf(format))) return BeginShow(format, std::move(onFinished));
    LogWarning(fmt::format("Show {} ad request failed, ad is not loaded. Ad state: {}", Word(format),
                           engine::EnumName(StateOf(format))));
    // Left as Ready, it would be chosen again and again ahead of an engine that has an ad.
    SetState(format, AdState::Loading);
    onFinished(false);
}

void AdiveryEngine::OnClosed(const Report& report) {
    const auto format = ShowOf(report);
    if (!format) return;
    if (format == Rewarded)
        Log(fmt::format("Rewarded ad closed, ID: {}, rewarded: {}", report.placement, report.isRewarded));
    else
        Log("Interstitial ad closed, ID: " + report.placement);
    // A closed interstitial counts as shown. A rewarded ad counts by the report: closed with
    // isRewarded false, it answers false.
    Finish(*format, format == Interstitial || report.isRewarded);
}

void AdiveryEngine::OnShowFailed(const Report& report) {
    if (const auto format = ShowOf(report)) Finish(*format, false);
}

void AdiveryEngine::Finish(Format format, bool result) {
    // The next ad may have loaded while this one was on screen, and OnLoaded ignores such a report
    // in the Showing state. Asking the kit here keeps that ad from being missed; otherwise the
    // format would stay in Loading with an ad at hand.
    FinishShow(format, Kit().IsLoaded(PlacementOf(format)) ? AdState::Ready : AdState::Loading, result);
}

void TapsellEngine::Describe(engine::Schema& schema) {
    schema.Field("rewardedAdId", rewardedAdId);
    schema.Field("interstitialAdId", interstitialAdId);
}

const std::string& TapsellEngine::PlacementOf(Format format) const {
    return format == Rewarded ? rewardedAdId : interstitialAdId;
}

void TapsellEngine::Initialize_Internal() {
    if (Key().empty()) return LogWarning("Key is empty");
    RoutineRunner::RunRoutine(StartKit());
}

// The kit starts asynchronously, so this waits as a routine. After a failure the engine stays
// uninitialized, and nothing here tries again.
engine::Routine TapsellEngine::StartKit() {
    const auto start = Kit().Initialize(Key());
    co_await start.Wait();
    if (!start.Succeeded()) co_return LogError("Failed to initialize, error: " + start.Error());
    Kit().loaded.Add(this, &TapsellEngine::OnLoaded);
    Kit().loadFailed.Add(this, &TapsellEngine::OnLoadFailed);
    Kit().rewarded.Add(this, &TapsellEngine::OnRewarded);
    Kit().closed.Add(this, &TapsellEngine::OnClosed);
    Kit().showFailed.Add(this, &TapsellEngine::OnShowFailed);
    SetInitialized();
}

void TapsellEngine::OnLoadFailed(const Report& report) {
    const Format format = FormatOf(report);
    Log(fmt::format("{} ad {} request failed, error: {}", Title(format), report.placement, report.error));
    // None wakes the preload loop, which asks again after its retry interval.
    SetState(format, AdState::None);
}

void TapsellEngine::OnRewarded(const Report& report) {
    // The reward itself answers the show and removes it, so the close that follows finds no show
    // and is ignored. An empty ShowOf is unequal to Rewarded, so stray reports fall through as
    // well.
    if (ShowOf(report) == Rewarded) FinishShow(Rewarded, AdState::None, true);
}

void TapsellEngine::OnClosed(const Report& report) {
    // A rewarded ad still waiting for its answer here was closed without a reward, hence false; a
    // closed interstitial gives true.
    if (const auto format = ShowOf(report)) FinishShow(*format, AdState::None, format == Interstitial);
}

void TapsellEngine::OnShowFailed(const Report& report) {
    const auto format = ShowOf(report);
    if (!format) return;
    Log(fmt::format("{} ad {} show failed, error: {}", Title(*format), report.placement, report.error));
    FinishShow(*format, AdState::None, false);
}

void AppLovinEngine::Describe(engine::Schema& schema) {
    schema.Field("rewardedAdId", rewardedAdId);
    schema.Field("interstitialAdId", interstitialAdId);
}

const std::string& AppLovinEngine::PlacementOf(Format format) const {
    return (format == Rewarded ? rewardedAdId : interstitialAdId).CurrentValue();
}

void AppLovinEngine::Initialize_Internal() {
    RoutineRunner::RunRoutine(StartKit());
}

engine::Routine AppLovinEngine::StartKit() {
    const auto start = Kit().Initialize(Key());
    co_await start.Wait();
    // Nothing is connected yet at this point, so a failed start leaves no handlers behind.
    if (!start.Succeeded()) co_return Log("Failed to initialize");
    Kit().loaded.Add(this, &AppLovinEngine::OnLoaded);
    Kit().loadFailed.Add(this, &AppLovinEngine::OnLoadFailed);
    Kit().rewarded.Add(this, &AppLovinEngine::OnRewarded);
    Kit().closed.Add(this, &AppLovinEngine::OnHidden);
    Kit().showFailed.Add(this, &AppLovinEngine::OnDisplayFailed);
    SetInitialized();
}

void AppLovinEngine::ShowAd_Internal(Format format, OnFinished onFinished) {
    if (Kit().IsLoaded(PlacementOf(format))) return BeginShow(format, std::move(onFinished));
    // None rather than Loading, because this engine relies on the preload loop, which asks for an
    // ad only in None. It also stops the manager from choosing this engine again as ready.
    SetState(format, AdState::None);
    onFinished(false);
}

void AppLovinEngine::OnLoadFailed(const Report& report) {
    const Format format = FormatOf(report);
    Log(fmt::format("Failed to load {} ad {}, message: {}", Word(format), report.placement, report.error));
    SetState(format, AdState::None);
}

void AppLovinEngine::OnRewarded(const Report& report) {
    if (ShowOf(report) != Rewarded) return;
    Log("Rewarded ad " + report.placement + " rewarded");
    // Answers before the ad is hidden; OnHidden then finds no show and does not answer a second
    // time.
    Finish(Rewarded, true);
}

void AppLovinEngine::OnHidden(const Report& report) {
    const auto format = ShowOf(report);
    if (!format) return;
    Log(format == Rewarded ? "Rewarded ad " + report.placement + " hidden"
                           : "Interstitial ad hidden, ID: " + report.placement);
    // False for a rewarded ad, since an earned reward would already have answered and removed the
    // show.
    Finish(*format, format == Interstitial);
}

void AppLovinEngine::OnDisplayFailed(const Report& report) {
    const auto format = ShowOf(report);
    if (!format) return;
    Log(format == Rewarded
            ? fmt::format("Rewarded ad {} display failed, error: {}", report.placement, report.error)
            : fmt::format("Interstitial ad display failed, ID: {}, error: {}", report.placement, report.error));
    Finish(*format, false);
}

void AppLovinEngine::Finish(Format format, bool result) {
    // An ad that the kit already holds makes the format Ready at once; without one, None hands the
    // refill to the preload loop.
    FinishShow(format, Kit().IsLoaded(PlacementOf(format)) ? AdState::Ready : AdState::None, result);
}

}  // namespace BelkoAssets::Advertisement
