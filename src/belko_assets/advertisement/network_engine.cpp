/*
 * Keeps the record of shows that still owe an answer, and translates between the engine's formats
 * and the kit's placements. BeginShow stores the callback, ShowOf finds the show that a kit report
 * is about, and FinishShow takes it out and answers. FinishShow must be given a format that is in
 * the record, which its callers make sure of through ShowOf.
 */
#include "belko_assets/advertisement/network_engine.hpp"

#include "platform/settings.hpp"

namespace BelkoAssets::Advertisement {

std::string NetworkEngine::Key() const {
    const auto& keys = platform::Config().adKeys;
    const auto key = keys.find(std::string(networkName));
    // A network without a key in the settings gets an empty string, not an error.
    return key == keys.end() ? "" : key->second;
}

AdEngine::Format NetworkEngine::FormatOf(const Report& report) {
    return report.format == platform::AdFormat::Rewarded ? Format::Rewarded : Format::Interstitial;
}

bool NetworkEngine::HasPlacement(Format format) const {
    if (!PlacementOf(format).empty()) return true;
    LogWarning(fmt::format("{} ad ID is empty", Title(format)));
    return false;
}

engine::Routine NetworkEngine::PreloadAd(Format format) {
    if (HasPlacement(format)) co_await PreloadAd_Loop(format, [this, format] { Load(format); });
}

void NetworkEngine::Load(Format format, platform::AdRefill refill) {
    using platform::AdFormat;
    Kit().Load(format == Format::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, PlacementOf(format), refill);
}

void NetworkEngine::OnLoaded(const Report& report) {
    const Format format = FormatOf(report);
    if (report.placement != PlacementOf(format))
        return LogWarning(fmt::format("{} ad with unknown ID {} loaded", Title(format), report.placement));
    // A load reported during a show must not turn Showing into Ready, or the format would be
    // offered again while its ad is on screen.
    if (StateOf(format) == AdState::None || StateOf(format) == AdState::Loading) SetState(format, AdState::Ready);
}

void NetworkEngine::BeginShow(Format format, OnFinished onFinished) {
    // Stored before the kit is called, so that a failure reported at once already finds its show.
    shows[format] = std::move(onFinished);
    SetState(format, AdState::Showing);
    Kit().Show(PlacementOf(format));
}

std::optional<AdEngine::Format> NetworkEngine::ShowOf(const Report& report) const {
    // Placements alone tell the shows apart, so the two formats need different IDs.
    for (const auto& [format, onFinished] : shows)
        if (PlacementOf(format) == report.placement) return format;
    return std::nullopt;
}

void NetworkEngine::FinishShow(Format format, AdState next, bool result) {
    // Taken out before the callback runs, so the callback can begin a new show of the format
    // without its entry being lost.
    const auto show = shows.extract(format);
    SetState(format, next);
    show.mapped()(result);
}

}  // namespace BelkoAssets::Advertisement
