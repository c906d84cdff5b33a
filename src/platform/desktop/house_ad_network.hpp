#pragma once

#include <map>

#include "platform/ads.hpp"
#include "platform/desktop/frame_queue.hpp"

namespace platform {

/// Stands in for any network's kit. Every ad is the game's own card, which is always at hand.
class HouseAdNetwork : public AdNetwork {
public:
    /// `consentForm` is null outside the consent region.
    HouseAdNetwork(std::string name, FrameQueue& queue, Prompt<HouseAd>& card, Prompt<std::string>* consentForm);

    Task<> Initialize(std::string_view key) override;
    bool IsSupported() const override { return true; }

    void Load(AdFormat format, const std::string& placement, AdRefill refill) override;
    bool IsLoaded(const std::string& placement) const override { return ready.contains(placement); }
    void Show(const std::string& placement) override;

    bool IsInConsentRegion() const override { return isInitialized && consentForm; }
    void ShowConsentForm() override;

private:
    struct LoadedAd {
        AdFormat format;
        AdRefill refill;
    };

    void RaiseNextFrame(engine::Signal<const AdReport&>& signal, AdReport report);

    std::string name;
    FrameQueue& queue;
    Prompt<HouseAd>& card;
    Prompt<std::string>* consentForm;
    std::map<std::string, LoadedAd> ready;  // by placement
    bool isInitialized = false;
};

}  // namespace platform
