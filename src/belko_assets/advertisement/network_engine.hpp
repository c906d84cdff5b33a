#pragma once

#include "belko_assets/advertisement/ad_engine.hpp"
#include "platform/ads.hpp"

namespace BelkoAssets::Advertisement {

/// What the real networks share: rewarded and interstitial ads from a kit, and the one answer that a show is owed.
class NetworkEngine : public AdEngine {
protected:
    using Report = platform::AdReport;

    /// `networkName` picks its kit, and its key among the settings.
    explicit NetworkEngine(std::string_view networkName) : networkName(networkName) {}

    virtual const std::string& PlacementOf(Format format) const = 0;
    bool IsSupported(Format format) const override { return format != Format::Banner; }
    engine::Routine PreloadAd(Format format) override;

    platform::AdNetwork& Kit() const { return platform::Ads(networkName); }
    std::string Key() const;
    static Format FormatOf(const Report& report);
    /// Warns when it has none.
    bool HasPlacement(Format format) const;
    void Load(Format format, platform::AdRefill refill = platform::AdRefill::OnRequest);
    void OnLoaded(const Report& report);

    void BeginShow(Format format, OnFinished onFinished);
    /// The format on screen that a report is about. Reports about other placements, or after the answer, have none.
    std::optional<Format> ShowOf(const Report& report) const;
    void FinishShow(Format format, AdState next, bool result);

private:
    std::string_view networkName;
    std::map<Format, OnFinished> shows;
};

}  // namespace BelkoAssets::Advertisement
