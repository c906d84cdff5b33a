/*
 * Plays an ad network's part with a card inside the game. Load marks a placement as ready, Show
 * takes that mark and asks the card, and the card's closing leads to the reports and perhaps a new
 * load. Reports go through the frame queue, whose actions refer to this object, so it must outlive
 * them.
 */
#include "platform/desktop/house_ad_network.hpp"

namespace platform {
namespace {

constexpr float rewardedSeconds = 5;
constexpr float interstitialSeconds = 3;

}  // namespace

HouseAdNetwork::HouseAdNetwork(std::string name, FrameQueue& queue, Prompt<HouseAd>& card,
                               Prompt<std::string>* consentForm)
    : name(std::move(name)), queue(queue), card(card), consentForm(consentForm) {}

Task<> HouseAdNetwork::Initialize(std::string_view /*key*/) {
    isInitialized = true;
    return Task<>::Completed();
}

void HouseAdNetwork::Load(AdFormat format, const std::string& placement, AdRefill refill) {
    if (!isInitialized) return RaiseNextFrame(loadFailed, {format, placement, false, "Not initialised"});
    queue.Post([this, format, placement, refill] {
        ready[placement] = {format, refill};
        loaded.Raise({format, placement});
    });
}

void HouseAdNetwork::Show(const std::string& placement) {
    // Taking the entry out makes each load good for one showing; a second Show without a new load
    // fails.
    const auto entry = ready.extract(placement);
    if (!entry) return RaiseNextFrame(showFailed, {AdFormat::Rewarded, placement, false, "No ad is loaded"});

    const LoadedAd ad = entry.mapped();
    const auto refill = [this, ad, placement] {
        if (ad.refill == AdRefill::Automatic) Load(ad.format, placement, ad.refill);
    };
    const bool offersReward = ad.format == AdFormat::Rewarded;
    const auto onClosed = [=, this](bool ranToItsEnd) {
        const AdReport report{ad.format, placement, offersReward && ranToItsEnd};
        // The queue keeps its order, so listeners hear of the reward before the closing. An
        // interstitial never earns one, even when it ran to its end.
        if (report.isRewarded) RaiseNextFrame(rewarded, report);
        RaiseNextFrame(closed, report);
        refill();
    };
    if (card.Ask({ad.format, offersReward ? rewardedSeconds : interstitialSeconds}, onClosed)) return;

    RaiseNextFrame(showFailed, {ad.format, placement, false, "The card cannot be shown"});
    // No closing will follow here, so an automatic placement is loaded again at once.
    refill();
}

void HouseAdNetwork::ShowConsentForm() {
    // A house ad tracks nobody, so either answer leads to the same ads.
    if (IsInConsentRegion()) consentForm->Ask(name, [](bool) {});
}

void HouseAdNetwork::RaiseNextFrame(engine::Signal<const AdReport&>& signal, AdReport report) {
    queue.Post([&signal, report = std::move(report)] { signal.Raise(report); });
}

}  // namespace platform
