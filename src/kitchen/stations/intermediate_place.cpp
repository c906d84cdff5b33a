/*
 * Keeps either a single ingredient or, in template mode, a dish that collects several, and passes
 * it on when tapped. While there is a dish, it alone decides whether the place is empty and what
 * it contains. A tap serves from the last dish row, and otherwise looks for a fitting place in the
 * next row.
 */
#include "kitchen/stations/intermediate_place.hpp"

#include "engine/ui/image.hpp"
#include "kitchen/dishes/dish.hpp"
#include "kitchen/stations/station_visuals.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {
const engine::Registration<IntermediatePlace, IntermediatePlaceManager> registration;
}

void IntermediatePlace::Describe(engine::Schema& schema) {
    Place::Describe(schema);
    schema.Required("ingredientImage", ingredientImage);
    schema.Field("ingredientSprites", ingredientSprites);
    schema.Action("TryClear", &IntermediatePlace::TryClear);
}

void IntermediatePlace::OnFirstFrame() {
    Place::OnFirstFrame();
    UpdateSprite();
}

bool IntermediatePlace::IsEmpty() const {
    return myDish ? myDish->IsEmpty() : !myIngredient;
}

bool IntermediatePlace::ContainsIngredient(const IngredientParameters& ingredient) const {
    return myDish ? myDish->ContainsIngredient(ingredient) : myIngredient.Get() == &ingredient;
}

bool IntermediatePlace::AddDish(Dish& dish) {
    return IsTemplateMode() && !IsLocked() && ReceiveDish(dish, ingredientImage->Owner());
}

bool IntermediatePlace::AddIngredient(IngredientParameters& ingredient) {
    // In template mode myIngredient stays null, so this limit of one ingredient applies only
    // outside it.
    if (IsLocked() || myIngredient) return false;
    PlayIfSet(MyPlaceManager().MyParams().IngredientAddAudio());
    if (IsTemplateMode()) {
        DishOn(ingredientImage->Owner(), false).AddIngredient(ingredient);
    } else {
        myIngredient = ingredient;
        UpdateSprite();
    }
    // Raised after the food is stored, so listeners already find it here.
    IngredientAdded.Raise();
    return true;
}

void IntermediatePlace::TryClear() {
    // The dish is reset but not released, so the next ingredient goes onto the same one.
    if (myDish) myDish->Reset();
    myIngredient = nullptr;
    UpdateSprite();
}

void IntermediatePlace::OnSingleClick() {
    PlayClip(Owner(), "ToolOnClick");
    if (IsEmpty()) return;
    if (IsLastDishStage()) {
        Serve();
        return;
    }
    BasePlace* target = Row().NextPlaceManager()->HasPlace(myDish ? BasePlaceManager::EmptyPlace()
                                                                  : myIngredient->MoveFromIntermediatePlaceCondition());
    // With no fitting place the food stays where it is and no successful click is raised.
    if (!target) return;
    RaiseSuccessfulClick();
    if (myDish)
        target->AddDish(*std::exchange(myDish, nullptr));
    else
        target->AddIngredient(*std::exchange(myIngredient, nullptr));
    UpdateSprite();
}

void IntermediatePlace::OnDoubleClick() {
    if (!IsTemplateMode()) return;
    PlayClip(Owner(), "ToolOnClick");
    // The first tap of the pair may already have moved the dish on or served it; then nothing
    // counts as thrown away.
    if (IsEmpty()) return;
    TryClear();
    RaiseTrashedEvent();
}

void IntermediatePlace::UpdateSprite() {
    ingredientImage->Show(myIngredient ? IngredientSprite() : engine::Sprite());
}

engine::Sprite IntermediatePlace::IngredientSprite() const {
    // Upgrade states are shifted by one and capped at the last picture. With three pictures, state
    // -1 gives index 0, state 1 gives 2, and state 4 is held at 2.
    if (!ingredientSprites.empty())
        return ingredientSprites[std::min(myIngredient->TrueUpgradeState() + 1, int(ingredientSprites.size()) - 1)];
    const engine::Sprite baked = myIngredient->BakedSprite(false);
    return baked ? baked : myIngredient->NotBakedSprite(false);
}
