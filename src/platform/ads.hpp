#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "platform/prompt.hpp"
#include "platform/task.hpp"

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

/// Whether a network loads the next ad by itself after a show.
enum class AdRefill { OnRequest, Automatic };

struct AdReport {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    bool isRewarded = false;
    std::string error{};
};

/// One network's kit. The signals are raised at the start of a frame, never inside a call.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual Task<> Initialize(std::string_view key) = 0;
    virtual bool IsSupported() const = 0;

    /// Ends in `loaded` or `loadFailed`.
    virtual void Load(AdFormat format, const std::string& placement, AdRefill refill = AdRefill::OnRequest) = 0;
    virtual bool IsLoaded(const std::string& placement) const = 0;
    /// Ends in `showFailed` or `closed`. A rewarded ad that was watched to its end raises `rewarded` first.
    virtual void Show(const std::string& placement) = 0;

    /// False until the network is initialised.
    virtual bool IsInConsentRegion() const = 0;
    virtual void ShowConsentForm() = 0;

    engine::Signal<const AdReport&> loaded;
    engine::Signal<const AdReport&> loadFailed;
    engine::Signal<const AdReport&> rewarded;
    engine::Signal<const AdReport&> closed;
    engine::Signal<const AdReport&> showFailed;
};

/// The kit of the network with this name; each name has its own.
AdNetwork& Ads(std::string_view network);

struct HouseAd {
    AdFormat format = AdFormat::Rewarded;
    float seconds = 0;  // of real time
};

/// The full-screen card that stands in for every network's ad. Answer true when it ran to its end.
Prompt<HouseAd>& HouseAdCard();
/// The consent form, asked for with the network's name. Answer true to agree.
Prompt<std::string>& AdConsentForm();

}  // namespace platform
