/*
 * Boots the game and pictures the platform's store sheet, ad card and consent form, asked for
 * directly.
 */
#include "dev/gallery/gallery.hpp"
#include "platform/ads.hpp"
#include "platform/store.hpp"

namespace dev {
namespace {

const GalleryTour tour("system_screens", [](GameDriver& game, const Shoot& shoot) {
    game.Boot();
    game.WaitForScene();
    // Generic because the prompts take different types of request. The answer is ignored, and the
    // tap dismisses the prompt before the next one is asked.
    const auto show = [&](auto& prompt, const auto& request, const std::string& name, const char* button) {
        prompt.Ask(request, [](bool) {});
        game.Wait(2);
        shoot(name);
        game.Tap(button);
    };
    show(platform::StoreSheet(), platform::StoreProduct{"rescue_customers", {}, "0.99", "$0.99", "USD"}, "store_sheet",
         "StoreSheet/Decline");
    show(platform::HouseAdCard(), platform::HouseAd{platform::AdFormat::Rewarded, 5}, "house_ad", "HouseAd/Close");
    show(platform::AdConsentForm(), std::string(), "ad_consent", "AdConsent/Decline");
});

}  // namespace
}  // namespace dev
