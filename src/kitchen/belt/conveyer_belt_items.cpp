/*
 * Decides what a tap on a helping that rides the belt does, and where the food then goes. A
 * template makes its pooled copies through Create, which fills them; OnTap empties a copy once the
 * TryHandOver of its subclass reports success. One subclass puts the ingredient on a place that
 * meets its condition, the other sends it off as a dish.
 */
#include "kitchen/belt/conveyer_belt_items.hpp"

#include "engine/ui/image.hpp"
#include "foundation/audio/audio_event.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "kitchen/stations/place_manager.hpp"
#include "kitchen/stations/serving.hpp"
#include "kitchen/stations/station_visuals.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {
const engine::Registration<ConveyerBeltIngredientDispenser, ConveyerBeltServePlace> registration;
}

void ConveyerBeltItem::Describe(engine::Schema& schema) {
    schema.Required("ingredient", ingredient);
    schema.Required("ingredientImage", ingredientImage);
    schema.Field("clickAudio", clickAudio);
    PooledComponent::Describe(schema);
}

bool ConveyerBeltItem::CanSpawn() const {
    return !ingredient->IsLocked();
}

ConveyerBeltItem& ConveyerBeltItem::Create(engine::Vec2 worldPosition, engine::Object& parent) {
    auto& item = Get<ConveyerBeltItem>(&parent, true);
    // The copy may have ridden before, so the scale left by the belt's curve and the emptiness
    // left by a tap are both undone here.
    item.Owner().SetScale(1);
    item.Owner().SetWorldPosition(worldPosition);
    item.SetFull(true);
    return item;
}

void ConveyerBeltItem::SetFull(bool full) {
    isFull = full;
    ingredientImage->SetEnabled(full);
}

void ConveyerBeltItem::OnTap() {
    PlayIfSet(clickAudio);
    if (ingredient->IsLocked() || !IsLevelBeingPlayed()) return;
    PlayClip(Owner(), "ToolOnClick");
    // Emptied after the hand-over has succeeded, so a refused helping keeps its picture and can be
    // tapped again, while an emptied one gives nothing twice.
    if (isFull && TryHandOver()) SetFull(false);
}

void ConveyerBeltIngredientDispenser::Describe(engine::Schema& schema) {
    ConveyerBeltItem::Describe(schema);
    schema.Required("scriptableNextPlaceManager", scriptableNextPlaceManager);
    schema.Field("onDispensed", onDispensed);
}

bool ConveyerBeltIngredientDispenser::TryHandOver() {
    BasePlace* place = NextPlaceManager().Value()->HasPlace(Ingredient().MoveFromDispenserCondition());
    if (!place) return false;
    place->AddIngredient(Ingredient());
    onDispensed.Invoke();
    return true;
}

void ConveyerBeltServePlace::Describe(engine::Schema& schema) {
    ConveyerBeltItem::Describe(schema);
    schema.Required("dishTemplate", dishTemplate);
    schema.Required("flyingDishTemplate", flyingDishTemplate);
    schema.Field("onServed", onServed);
}

bool ConveyerBeltServePlace::TryHandOver() {
    if (!SendToCustomer({{&Ingredient()}, *dishTemplate, *flyingDishTemplate, Owner()})) return false;
    onServed.Invoke();
    return true;
}
