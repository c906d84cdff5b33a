/*
 * Offers a reward for watching an ad, in a window of its own. AdWindowController decides when to
 * offer and which reward; AdWindowEvent remembers that reward with its look and raises the event
 * that opens the window; AdWindow reads both back when it activates, and ShowAd plays the ad. The
 * event asset is the only link between controller and window, so it must be filled before the
 * window appears.
 */
#include "shop/ads/ad_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/reward_ad_manager.hpp"

namespace {

const engine::Registration<AdWindowEvent, AdWindow, AdWindowController> registration;

constexpr float offerDelay = 0.5f;  // seconds
constexpr float chanceOfSilence = 0.4f;

/// The timed events' levels book no result: on their maps, the last one belongs to some earlier level.
bool IsAfterLostLevel() {
    using enum CurrentWorld::WorldTypeEnum;
    const auto world = CurrentWorld::Instance().WorldType();
    return world != JuiceParty && world != WaterPark &&
           LevelResultManager::LastResult() == LevelResultManager::ResultState::Lose;
}

}  // namespace

void AdWindowEvent::AdUIData::Describe(engine::Schema& schema) {
    schema.Required("sprite", sprite);
    schema.Required("titleText", titleText);
    schema.Required("freeCurrencyText", freeCurrencyText);
}

void AdWindowEvent::Describe(engine::Schema& schema) {
    schema.Required("gemAd", gemAd);
    schema.Required("coinAd", coinAd);
    schema.Required("openAdWindowEvent", openAdWindowEvent);
}

void AdWindowEvent::OpenAdWindow(::AdReward& reward) {
    // The reward and its look are stored before the raise, because whatever the event opens reads
    // them from here.
    adReward = reward;
    if (reward.Type() == AdType::Coin) currentAdUIData = coinAd;
    if (reward.Type() == AdType::Gem) currentAdUIData = gemAd;
    openAdWindowEvent->Raise();
}

void AdWindow::Describe(engine::Schema& schema) {
    schema.Required("adWindowManager", adWindowManager);
    schema.Required("windowController", windowController);
    schema.Required("image", image);
    schema.Required("titleText", titleText);
    schema.Required("freeCurrencyText", freeCurrencyText);
    schema.Action("ShowAd", &AdWindow::ShowAd);
}

void AdWindow::OnActivate() {
    // The look and the amount come from the same asset that ShowAd asks for its reward, so the
    // player gets the offer that was on display.
    const AdWindowEvent::AdUIData& look = adWindowManager->CurrentAdUIData();
    image->SetSprite(look.sprite);
    titleText->SetTerm(look.titleText);
    freeCurrencyText->SetTerm(look.freeCurrencyText);
    freeCurrencyText->SetParameter("Value", adWindowManager->AdReward().RewardCount());
}

void AdWindow::ShowAd() {
    windowController->CloseWindow();
    AdReward& reward = adWindowManager->AdReward();
    AdManager::Instance().ShowAd(reward, "AdWindow_" + reward.TypeName());
}

void AdWindowController::Describe(engine::Schema& schema) {
    schema.Required("adWindowEvent", adWindowEvent);
    schema.Required("onShopClosed", onShopClosed);
    schema.Required("gemAd", gemAd);
    schema.Required("coinAd", coinAd);
}

void AdWindowController::OnFirstFrame() {
    // The last result is looked at once, on the first frame; the gem offer instead follows each
    // closing of the shop while this component is active.
    if (IsAfterLostLevel()) StartRoutine(OpenAdWindow(coinAd));
}

void AdWindowController::OnActivate() {
    onShopClosed->Register(this, &AdWindowController::OpenGemAdWindow);
}

void AdWindowController::OnDeactivate() {
    // Pairs with the registration in OnActivate, so that an inactive controller starts no offers
    // and a reactivated one is not registered twice.
    onShopClosed->UnRegister(this, &AdWindowController::OpenGemAdWindow);
}

// The asset handle is taken by value so that it lives in the routine itself: the caller's frame is
// gone by the time the wait ends.
engine::Routine AdWindowController::OpenAdWindow(engine::Asset<AdReward> adReward) {
    if (MapTutorialState::Current().isRunning) co_return;
    co_await engine::Seconds(offerDelay);
    // Asked again because half a second has passed, in which a tutorial may have started or
    // another window opened. The offer then lapses; it is not put off.
    if (MapTutorialState::Current().isRunning || WindowController::IsWindowOpen()) co_return;
    // The draw comes last, so it is made only when an ad is ready and the reward can be watched. A
    // draw of 0.39 stays silent, and one of 0.4 opens the window.
    if (AdEvent::Instance().IsAdReady() && adReward->CanWatch() && engine::Random::Value() >= chanceOfSilence)
        adWindowEvent->OpenAdWindow(*adReward);
}
