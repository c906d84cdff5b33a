/*
 * Sorts taps into single and double actions, picks the place's picture and handles the dish it
 * holds. The row must be assigned before the first frame, because setup already asks it whether
 * another row follows. A place that can serve then listens to the waiter booster, the level state
 * and waiting customers, and each of these leads to CheckAutoServe. Derived places supply the tap
 * actions and decide what counts as empty.
 */
#include "kitchen/stations/base_place.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/economy/booster.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/dishes/main_dish.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/stations/place_manager.hpp"
#include "kitchen/stations/serving.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {

struct PlaceStatics {
    engine::Signal<> trashed;
};

}  // namespace

engine::Signal<>& BasePlace::GlobalTrashedEvent() {
    return engine::Slot<PlaceStatics>().trashed;
}

void BasePlace::Describe(engine::Schema& schema) {
    schema.Required("trashedEvent", trashedEvent);
    schema.Required("flyingDishTemplate", flyingDishTemplate);
    schema.Required("waiterBooster", waiterBooster);
    schema.Field("lockedSprite", lockedSprite);
    schema.Field("unlockedSprite", unlockedSprite);
    schema.Field("unlockedSprites", unlockedSprites);
    schema.Field("doubleClickTime", doubleClickTime);
    schema.Field("onTrashed", onTrashed);
    schema.Action("AddIngredient2", &BasePlace::AddIngredient2);
}

void BasePlace::SetPlaceManager(BasePlaceManager& manager) {
    // The first row to claim a place keeps it; a later claim only logs an error.
    if (myPlaceManager)
        engine::Log::Error("THIS PLACE ALREADY HAS A PLACEMANAGER ASSIGNED!");
    else
        myPlaceManager = manager;
}

void BasePlace::OnFirstFrame() {
    Owner().Require<engine::Image>().Show(PlaceSprite());
    if (!CanServe()) return;
    waiterBooster->BoosterToggledEvent.Add(this, &BasePlace::OnWaiterToggled);
    LevelManager::Current().LevelStateChangedEvent.Add(this, &BasePlace::CheckAutoServe);
    Customer::WaitingEvent().Add(this, &BasePlace::CheckAutoServe);
}

engine::Sprite BasePlace::PlaceSprite() const {
    if (isLocked) return lockedSprite;
    // Starts at the upgrade state, capped at the last entry, and walks down past gaps. With two
    // pictures and state 3 it starts at index 1; an empty list starts at -1 and falls through to
    // unlockedSprite.
    for (int state = std::min(Row().BaseParams().UpgradeState(), int(unlockedSprites.size()) - 1); state >= 0; --state)
        if (unlockedSprites[state]) return unlockedSprites[state];
    return unlockedSprite;
}

void BasePlace::OnTap() {
    const double now = engine::Time::RealNow();
    // The first tap of a pair has already run its single action when the second arrives. A double
    // tap leaves lastClickTime alone, so a third tap is double too if it still falls within
    // doubleClickTime of the first.
    const bool isDouble = now - lastClickTime <= doubleClickTime;
    if (!isDouble) lastClickTime = now;
    if (!IsLevelBeingPlayed()) return;
    if (isDouble) return OnDoubleClick();
    PlayIfSet(Row().BaseParams().ClickAudio());
    OnSingleClick();
}

bool BasePlace::CanServe() const {
    return !Row().NextPlaceManager();
}

void BasePlace::OnWaiterToggled(bool on) {
    if (on) CheckAutoServe();
}

void BasePlace::CheckAutoServe() {
    if (waiterBooster->IsEnabled() && IsLevelBeingPlayed() && !IsEmpty() && CanServe()) Serve();
}

bool BasePlace::Serve() {
    if (!myDish || myDish->MyBakeMode() != Dish::BakeMode::baked) return false;
    if (!SendToCustomer({myDish->GetIngredients(), *Row().BaseParams().DishTemplate(), *flyingDishTemplate, Owner()}))
        return false;
    // The ingredients are read through myDish, so this must come before ReleaseDish clears it.
    for (auto& ingredient : myDish->GetIngredients()) ingredient->OnServe();
    ReleaseDish();
    RaiseSuccessfulClick();
    return true;
}

bool BasePlace::IsTemplateMode() const {
    return Row().BaseParams().TemplateMode();
}

bool BasePlace::IsLastDishStage() const {
    return !Row().NextPlaceManager() && IsTemplateMode();
}

bool BasePlace::ReceiveDish(Dish& dish, engine::Object& holder) {
    if (myDish && !myDish->IsEmpty()) return false;
    // Any dish still held at this point has no food on it; it is switched off before the new one
    // replaces it.
    ReleaseDish();
    myDish = dish;
    dish.PutOn(holder);
    return true;
}

Dish& BasePlace::DishOn(engine::Object& holder, bool isBaked) {
    // The mode applies only to a new dish; one that is already here keeps its own.
    if (!myDish) {
        myDish = MainDish::Take(*Row().BaseParams().DishTemplate(), holder);
        myDish->PutOn(holder);
        myDish->SetBakedMode(isBaked ? Dish::BakeMode::baked : Dish::BakeMode::notBaked);
    }
    return *myDish;
}

void BasePlace::ReleaseDish() {
    // The field is cleared before the object is switched off, and without a dish nothing happens.
    if (const auto dish = std::exchange(myDish, nullptr)) dish->Owner().SetActive(false);
}

void BasePlace::RaiseTrashedEvent() {
    onTrashed.Invoke();
    trashedEvent->Raise();
    GlobalTrashedEvent().Raise();
}

void BasePlace::RaiseSuccessfulClick() {
    if (const auto& event = Row().BaseParams().SuccessfulClickEvent()) event->Raise();
}
