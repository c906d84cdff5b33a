/*
 * Shows two windows: the progress towards a locked restaurant, and the greeting with rewards for
 * one that has just opened. For each, a manager keeps the sprite and raises an event, and the
 * window reads the manager when it is activated, so the values must be set before the event. The
 * greeting is also a saved debt: GreetSoon records it, and GetRewards clears it and pays. A
 * building that finds its greeting still owed when it is created starts it again, so closing the
 * game in between does not lose the rewards.
 */
#include "meta/restaurants/restaurant_windows.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/flights/flying_currencies_controller.hpp"
#include "meta/restaurants/restaurant_building.hpp"

namespace {

const engine::Registration<RestaurantWindowManager, RestaurantWindow, NewRestaurantWindowManager, NewRestaurantWindow>
    registration;

constexpr float waitBeforeGreeting = 1.4f, waitBetweenRewards = 0.7f;

}  // namespace

void RestaurantWindowManager::Describe(engine::Schema& schema) {
    schema.Required("openRestaurantWindowEvent", openRestaurantWindowEvent);
}

void RestaurantWindowManager::OpenRestaurantWindow(int keyCards, engine::Sprite sprite) {
    requiredKeyCards = keyCards;
    restaurantSprite = sprite;
    openRestaurantWindowEvent->Raise();
}

void RestaurantWindow::Describe(engine::Schema& schema) {
    schema.Required("restaurantWindowManager", restaurantWindowManager);
    schema.Required("restaurantImage", restaurantImage);
    schema.Required("progressFill", progressFill);
    schema.Required("keyCardsCountText", keyCardsCountText);
}

void RestaurantWindow::OnActivate() {
    const int reached = PlayerInfo::LevelIndex(), required = restaurantWindowManager->RequiredKeyCards();
    keyCardsCountText->SetText(fmt::format("{}/{}", reached, required));
    // At 30 of 40 the bar is filled to 0.75. Without the casts, integer division would give 0 all
    // the way to the goal. The requirement is not 0 here, as the window is opened for locked
    // restaurants, whose requirement is above the player's index.
    progressFill->SetFillAmount(float(reached) / float(required));
    restaurantImage->SetSprite(restaurantWindowManager->RestaurantSprite());
}

namespace {

/// The opening level of the restaurant whose greeting is owed, or -1.
SavedInt OwedGreeting() {
    return SavedInt("NewRestaurantGreetingOwed", -1);
}

}  // namespace

NewRestaurantWindowManager& NewRestaurantWindowManager::Instance() {
    return engine::Assets::Load<NewRestaurantWindowManager>("map/new_restaurant");
}

void NewRestaurantWindowManager::Describe(engine::Schema& schema) {
    schema.Required("gem", gem);
    schema.Required("addTimeBooster", addTimeBooster);
    schema.Required("openNewRestaurantWindowEvent", openNewRestaurantWindowEvent);
}

void NewRestaurantWindowManager::GreetSoon(RestaurantBuilding& building,
                                           const engine::Ref<engine::Object>& tapBlocker) {
    greeted = building;
    // A greeting resumed after a restart is already recorded, so it is not written and saved a
    // second time.
    if (OwedGreeting().Get() != building.RequiredKeyCards()) {
        // With the claim of the chest that opened it, so that neither reaches the disk without the other.
        OwedGreeting().Set(building.RequiredKeyCards());
        FileBasedPrefs::ManualySave();
    }
    tapBlocker->SetActive(true);
    // The delay of 1.4 seconds outlives this call, so the lambda takes its own copy of tapBlocker.
    // The building is held by reference, and the call is scheduled on the building itself. The
    // blocker is switched off just before the window opens.
    building.CallAfter(waitBeforeGreeting, [this, &building, tapBlocker] {
        tapBlocker->SetActive(false);
        OpenNewRestaurantWindow(building.RestSprite());
    });
}

void NewRestaurantWindowManager::OpenNewRestaurantWindow(engine::Sprite sprite) {
    restaurantSprite = sprite;
    openNewRestaurantWindowEvent->Raise();
}

bool NewRestaurantWindowManager::IsOwed(int requiredKeyCards) {
    return OwedGreeting().Get() == requiredKeyCards;
}

void NewRestaurantWindowManager::GetRewards() const {
    // The window calls this on each activation. Without a debt it pays nothing, so one greeting
    // pays once however often the window is shown.
    if (OwedGreeting().Get() < 0) return;
    // Cleared before the rewards are added, so a call made while they are being paid would find
    // nothing owed.
    OwedGreeting().Set(-1);
    gem->Add(Reward::gemsCount);
    Energy::Instance().StartUnlimitedEnergy(Reward::unlimitedEnergyMinutes);
    addTimeBooster->Add(Reward::addTimeBoosterCount);
}

engine::Routine NewRestaurantWindowManager::Run() {
    // Ends when IsGreeting turns false. NewRestaurantWindow calls EndGreeting as it is
    // deactivated, so whatever awaits this routine goes on after the window has closed.
    co_await engine::While([this] { return IsGreeting(); });
}

void NewRestaurantWindow::Describe(engine::Schema& schema) {
    schema.Required("animator", animator);
    schema.Required("restaurantImage", restaurantImage);
    schema.Required("energyRewardTransform", energyRewardTransform);
    schema.Required("gemsRewardTransform", gemsRewardTransform);
    schema.Required("addTimeBoosterRewardTransform", addTimeBoosterRewardTransform);
    schema.Required("onNewRestaurantUnlocked", onNewRestaurantUnlocked);
}

void NewRestaurantWindow::OnActivate() {
    const NewRestaurantWindowManager& manager = NewRestaurantWindowManager::Instance();
    restaurantImage->SetSprite(manager.RestaurantSprite());
    // The rewards are paid here in full, and ShowRewards merely displays them. Closing the window
    // before the flights are over therefore costs the player nothing.
    manager.GetRewards();
    StartRoutine(ShowRewards());
}

void NewRestaurantWindow::OnDeactivate() {
    // Comes before the event, so that its listeners run after the greeting has been ended.
    NewRestaurantWindowManager::Instance().EndGreeting();
    onNewRestaurantUnlocked->Raise();
}

engine::Routine NewRestaurantWindow::ShowRewards() {
    const engine::Ref flights = FlyingCurrenciesController::Instance();
    animator->Play("NewRestaurantWindow");
    // Counted from the start of the animation, energy flies after 2 * 0.7 = 1.4 seconds, gems
    // after 2.1 and the time booster after 2.8. A change to the animation's pace has to be matched
    // by waitBetweenRewards.
    co_await engine::Seconds(2 * waitBetweenRewards);
    flights->FlyOne(CurrencyType::Energy, energyRewardTransform->WorldPosition());
    co_await engine::Seconds(waitBetweenRewards);
    flights->FlyMany(CurrencyType::Gem, gemsRewardTransform->WorldPosition());
    co_await engine::Seconds(waitBetweenRewards);
    flights->FlyOne(CurrencyType::AddTime, addTimeBoosterRewardTransform->WorldPosition());
}
