/*
 * Fills the screens for the store sheet, the house ad and the consent form. The base screen opens
 * one when its prompt is asked and calls Present with the request; the ad screen then runs a
 * countdown that accepts by itself at the end.
 */
#include "monetization/system_screens/system_screens.hpp"

#include <cmath>

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "monetization/shopping/shopping_manager.hpp"

namespace {
const engine::Registration<StoreSheetScreen, HouseAdScreen, AdConsentScreen> registration;
}

void StoreSheetScreen::Describe(engine::Schema& schema) {
    PromptScreen::Describe(schema);
    schema.Required("nameText", nameText);
    schema.Required("priceText", priceText);
}

void StoreSheetScreen::Present(const platform::StoreProduct& product) {
    nameText->SetText(Monetization::Shopping::ShoppingManager::DisplayNameOf(product.id));
    priceText->SetText(product.priceText);
}

void HouseAdScreen::Describe(engine::Schema& schema) {
    PromptScreen::Describe(schema);
    schema.Required("rewardNote", rewardNote);
    schema.Required("secondsText", secondsText);
    schema.Required("progress", progress);
}

void HouseAdScreen::Present(const platform::HouseAd& ad) {
    rewardNote->SetActive(ad.format == platform::AdFormat::Rewarded);
    StartRoutine(CountDown(ad.seconds));
}

engine::Routine HouseAdScreen::CountDown(float seconds) {
    for (float left = seconds; left > 0; left -= engine::Time::RealDelta()) {
        // Rounded up, so 2.3 seconds left reads 3 and the last fraction of a second still reads 1.
        secondsText->SetNumber(long(std::ceil(left)));
        // With 2 of 5 seconds left the bar is at 1 - 2 / 5 = 0.6. A length of 0 skips the loop, so
        // nothing is divided by 0.
        progress->SetFillAmount(1 - left / seconds);
        co_await engine::NextFrame();
    }
    Accept();
}

void AddSystemScreens() {
    engine::Instantiate(engine::Assets::LoadTemplate("system_screens/all"), &engine::Scenes::Kept());
}
