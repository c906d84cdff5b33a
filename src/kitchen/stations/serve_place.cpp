/*
 * Food reaches a plate as a whole dish or one ingredient at a time, and both ways end in
 * CheckAutoServe once the food is on it. A single tap serves the contents, while a double tap
 * throws them away if the parameters permit it. The group component hands its tap to one plate of
 * its list.
 */
#include "kitchen/stations/serve_place.hpp"

#include "kitchen/dishes/dish.hpp"
#include "kitchen/stations/station_visuals.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {
const engine::Registration<ServePlace, ServePlaceManager, ServePlaceGroupClickable> registration;
}

void ServePlace::Describe(engine::Schema& schema) {
    Place::Describe(schema);
    schema.Required("dishHolder", dishHolder);
}

bool ServePlace::IsEmpty() const {
    // A plate without a dish counts as empty, which lets OnDoubleClick use myDish unchecked after
    // this test.
    return !myDish || myDish->IsEmpty();
}

bool ServePlace::ContainsIngredient(const IngredientParameters& ingredient) const {
    return myDish && myDish->ContainsIngredient(ingredient);
}

bool ServePlace::AddDish(Dish& dish) {
    if (!ReceiveDish(dish, *dishHolder)) return false;
    CheckAutoServe();
    return true;
}

bool ServePlace::Add(IngredientParameters& ingredient, bool playAudio) {
    // Refused before the sound, so a locked plate stays silent.
    if (IsLocked()) return false;
    if (playAudio) PlayIfSet(MyPlaceManager().MyParams().IngredientAddAudio());
    DishOn(*dishHolder, true).AddIngredient(ingredient);
    CheckAutoServe();
    return true;
}

void ServePlace::OnSingleClick() {
    PlayClip(Owner(), "ToolOnClick");
    if (!IsEmpty()) Serve();
}

void ServePlace::OnDoubleClick() {
    PlayClip(Owner(), "ToolOnClick");
    if (IsEmpty() || !MyPlaceManager().MyParams().TrashingAllowed()) return;
    myDish->Reset();
    RaiseTrashedEvent();
}

void ServePlaceGroupClickable::Describe(engine::Schema& schema) {
    schema.Field("servePlaces", servePlaces);
}

void ServePlaceGroupClickable::OnTap() {
    const auto full = std::ranges::find_if(servePlaces, [](auto& place) { return !place->IsEmpty(); });
    if (full != servePlaces.end()) (*full)->OnTap();
}
