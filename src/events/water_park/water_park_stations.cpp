/*
 * Adapts two cooking stations to work by taps. One tap both fills and starts the soup pot, which
 * later empties into all free bowls together. The salad station counts its rounds: an added
 * ingredient starts the first, the end of a round arms the tap indicator, a tap starts the next,
 * and the last round hands over to ProvideIngredients.
 */
#include "events/water_park/water_park_stations.hpp"

#include "kitchen/stations/intermediate_place.hpp"
#include "kitchen/stations/serving.hpp"
#include "kitchen/stations/station_visuals.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {
const engine::Registration<BakePlace_WaterParkSoup, SideDishDispenser_WaterParkThaiSalad> registration;
}

void BakePlace_WaterParkSoup::OnSingleClick() {
    // Filled before the base handles the click, so that the same tap finds the pot full.
    if (IsEmpty()) AddIngredient(Row().BaseParams().MainIngredient());
    BakePlace::OnSingleClick();
}

bool BakePlace_WaterParkSoup::TryMoveToNextPlace() {
    const std::vector<BasePlace*> bowls = Row().NextPlaceManager()->AvailablePlaces(GetMoveCondition());
    // With no bowl free the pot keeps its soup. With three free, one potful fills all three.
    if (bowls.empty()) {
        onNoNextPlace.Invoke();
        return false;
    }
    RaiseSuccessfulClick();
    // Taken before the pot is vacated, because the bowls still need it afterwards.
    IngredientParameters& soup = *myIngredient;
    Vacate();
    for (BasePlace* bowl : bowls) bowl->AddIngredient(soup);
    return true;
}

void SideDishDispenser_WaterParkThaiSalad::Describe(engine::Schema& schema) {
    SideDishDispenser::Describe(schema);
    schema.Field("requiredPreparationCount", requiredPreparationCount);
    schema.Required("tapIndicator", tapIndicator);
    schema.Required("intermediatePlace", intermediatePlace);
    schema.Field("requiredIngredients", requiredIngredients);
}

void SideDishDispenser_WaterParkThaiSalad::OnFirstFrame() {
    SideDishDispenser::OnFirstFrame();
    tapIndicator->SetActive(false);
    intermediatePlace->IngredientAdded.Add(this, &SideDishDispenser_WaterParkThaiSalad::OnIngredientAdded);
}

void SideDishDispenser_WaterParkThaiSalad::OnFrame() {
    // Not the base's: it would switch the effects the other way first, and so restart them every frame.
    const bool isPreparing = myState == State::preparing;
    if (preparationEffect) preparationEffect->SetActive(isPreparing && !AwaitsTap());
    if (idleEffect) idleEffect->SetActive(isPreparing && AwaitsTap());
}

Dispenser::Inputs SideDishDispenser_WaterParkThaiSalad::RequiredInputs() const {
    return {intermediatePlace.Get(), requiredIngredients};
}

bool SideDishDispenser_WaterParkThaiSalad::HasRequiredIngredients() const {
    return std::ranges::all_of(requiredIngredients,
                               [this](auto& ingredient) { return intermediatePlace->ContainsIngredient(*ingredient); });
}

void SideDishDispenser_WaterParkThaiSalad::OnIngredientAdded() {
    // An ingredient that arrives during a round, or while a salad is ready, starts nothing.
    if (myState == State::empty && HasRequiredIngredients()) StartRoutine(Prepare());
}

void SideDishDispenser_WaterParkThaiSalad::OnTap() {
    if (!IsTapAllowed()) return;
    PlayIfSet(MyParams().ClickAudio());
    if (!UnlockConditionIngredient().IsLocked() && IsLevelBeingPlayed()) PlayClip(Owner(), "ToolOnClick");
    if (!AwaitsTap()) return;
    // Switched off before the round starts, which makes AwaitsTap false, so a second quick tap
    // cannot start another round.
    tapIndicator->SetActive(false);
    StartRoutine(Prepare());
}

engine::Routine SideDishDispenser_WaterParkThaiSalad::Prepare() {
    co_await SideDishDispenser::Prepare();
    // With 3 rounds required, the count goes to 1 and then 2, each time waiting for a tap. The
    // third round resets it to 0 and provides the salad.
    if (++currentPreparationCount < requiredPreparationCount) {
        myState = State::preparing;
        tapIndicator->SetActive(true);
    } else {
        currentPreparationCount = 0;
        ProvideIngredients();
    }
}

void SideDishDispenser_WaterParkThaiSalad::ProvideIngredients() {
    const bool wasReady = myState == State::ready;
    SideDishDispenser::ProvideIngredients();
    // The ingredients are used up when this call takes the station from ready to empty. If the
    // salad stays, so do they.
    if (wasReady && myState == State::empty) intermediatePlace->TryClear();
}
