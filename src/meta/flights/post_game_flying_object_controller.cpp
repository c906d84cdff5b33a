/*
 * Pays out a finished level on the map, as one step of a sequence. OnFirstFrame first holds back
 * the chest's displayed count if a key card is to fly. Run then pays the pending coins and waits
 * for the card's flight, or briefly for the coins, and the landing restores the count.
 */
#include "meta/flights/post_game_flying_object_controller.hpp"

#include "gamedata/chest/chest_button.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "meta/flights/flying_currencies_controller.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"

namespace {

const engine::Registration<PostGameFlyingObjectController> registration;

constexpr int coinIcons = 8;
// Eight icons 0.1 seconds apart are all launched after about 0.7, so a wait of one second covers
// the launches.
constexpr float secondsBetweenCoins = 0.1f, waitForCoins = 1;
constexpr engine::Vec2 keyCardAboveButton{0, 100};

}  // namespace

void PostGameFlyingObjectController::Describe(engine::Schema& schema) {
    schema.Field("flyingKeyCard", flyingKeyCard);
    schema.Field("levelButtonsManager", levelButtonsManager);
    schema.Field("preFlightScaleCurve", preFlightScaleCurve);
    schema.Field("preFlightScaleDuration", preFlightScaleDuration);
    schema.Field("flyingKeyCardDelayAfterCoin", flyingKeyCardDelayAfterCoin);
    schema.Field("onKeyCardReachedTarget", onKeyCardReachedTarget);
}

void PostGameFlyingObjectController::OnFirstFrame() {
    // Matched by the +1 in FlyKeyCard: a chest holding 5 cards shows 4 until the new one lands.
    // Changing one without the other leaves the display off by one.
    if (CanRunKeyCard()) ShiftChestCounters(-1);
}

bool PostGameFlyingObjectController::CanRunKeyCard() const {
    // The first test also protects FlyKeyCard, which uses the reference unchecked. A forced run
    // skips this method, so it needs the card and the buttons manager to be set.
    return flyingKeyCard && LoadingManager::PreviousScene() == GameScene::Kitchen &&
           LevelResultManager::Instance().HasKeyCard();
}

bool PostGameFlyingObjectController::CanRunCoin() {
    return LevelResultManager::PendingCoins() > 0;
}

bool PostGameFlyingObjectController::CanAnimateCoin() {
    return LoadingManager::PreviousScene() == GameScene::Kitchen;
}

engine::Routine PostGameFlyingObjectController::Run(bool force) {
    // Payment does not depend on the animation: coins pending after any scene but the kitchen are
    // added without a flight.
    if (force || CanRunCoin()) PayCoins(force || CanAnimateCoin());
    if (force || CanRunKeyCard())
        co_await FlyKeyCard();
    else if (CanAnimateCoin())
        co_await engine::Seconds(waitForCoins);
}

void PostGameFlyingObjectController::PayCoins(bool isShown) {
    if (auto* flights = FlyingCurrenciesController::Instance(); flights && isShown)
        flights->FlyMany(CurrencyType::Coin, {0, 0}, coinIcons, secondsBetweenCoins);
    // Added before the pending amount is cleared, since it is read from there. Clearing it makes
    // CanRunCoin false, so a later run does not pay again.
    CurrencyProvider::Instance().GetCurrency(CurrencyType::Coin).Add(LevelResultManager::PendingCoins());
    LevelResultManager::SetPendingCoins(0);
}

void PostGameFlyingObjectController::ShiftChestCounters(int by) {
    // Shifts the offset instead of setting it, which keeps any other offset in place.
    for (ChestButton* chest : engine::FindAll<ChestButton>(true))
        chest->SetDisplayedCountOffset(chest->DisplayedCountOffset() + by);
}

engine::Routine PostGameFlyingObjectController::FlyKeyCard() {
    engine::Object& card = flyingKeyCard->Owner();
    const LevelButton& played = levelButtonsManager->ButtonOf(CurrentLevelHolder::LevelIndex());
    card.SetWorldPosition(played.Owner().WorldPosition() + keyCardAboveButton);
    card.SetActive(true);
    // With a duration of 0.5, the curve is read at 0.5 after 0.25 seconds. A duration of 0 skips
    // the loop and so the division.
    for (float time = 0; time < preFlightScaleDuration; time += engine::Time::Delta()) {
        card.SetScale(preFlightScaleCurve.Evaluate(time / preFlightScaleDuration));
        co_await engine::NextFrame();
    }
    // The loop stops before reaching 1, so the final scale is set here.
    card.SetScale(preFlightScaleCurve.Evaluate(1));
    if (flyingKeyCardDelayAfterCoin > 0) co_await engine::Seconds(flyingKeyCardDelayAfterCoin);

    flyingKeyCard->SetParameters({});
    // Arrival is recognised by the card's object going inactive; if nothing switched it off, the
    // step would never end.
    co_await engine::While([&card] { return card.IsActiveSelf(); });
    // Restored before the actions run, so they find the full count on display.
    ShiftChestCounters(1);
    onKeyCardReachedTarget.Invoke();
}
