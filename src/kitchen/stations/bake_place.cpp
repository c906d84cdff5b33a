/*
 * Runs the places of a baking row, each of which goes from empty through baking and baked to
 * burned. Adding an ingredient or a dish starts Bake, which leads on to Burn; both time themselves
 * with the one countdown and show it on the same ring. Clicks serve, move on or trash the content,
 * and Vacate returns the place to empty. The manager plays the sounds for the row, with one
 * working sound shared by its places. Boosters cut in by stopping a routine and starting it anew.
 */
#include "kitchen/stations/bake_place.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/economy/booster.hpp"
#include "kitchen/dishes/dish.hpp"
#include "kitchen/stations/radial_timer_display.hpp"

namespace {

const engine::Registration<BakePlace, BakePlaceManager> registration;

struct BakePlaceStatics {
    engine::Signal<engine::Object&> burned;
};

}  // namespace

void BakePlaceManager::Describe(engine::Schema& schema) {
    PlaceManager::Describe(schema);
    schema.Required("audioSource", audioSource);
    schema.Action("OnClear", &BakePlaceManager::OnClear);
}

void BakePlaceManager::OnCreate() {
    PlaceManager::OnCreate();
    SetUpWorkSound(*audioSource, MyParams().BakeAudio());
}

void BakePlaceManager::OnBakeBegin() {
    PlayIfSet(MyParams().BeginBakeAudio());
    audioSource->Play();
}

void BakePlaceManager::OnBakeEnd() {
    PlayIfSet(MyParams().EndBakeAudio());
    CheckIfBaking();
}

void BakePlaceManager::OnBurn() {
    PlayIfSet(MyParams().BurnAudio());
}

void BakePlaceManager::CheckIfBaking() {
    const auto isBaking = [](const engine::Ref<BasePlace>& place) {
        return dynamic_cast<BakePlace&>(*place).MyState() == BakePlace::State::baking;
    };
    // The working sound goes on while at least one place bakes. A place must therefore leave the
    // baking state before this is called, as Bake and Vacate both do.
    if (std::ranges::none_of(Places(), isBaking)) audioSource->Stop();
}

engine::Signal<engine::Object&>& BakePlace::GlobalBurnedEvent() {
    return engine::Slot<BakePlaceStatics>().burned;
}

void BakePlace::Describe(engine::Schema& schema) {
    Place::Describe(schema);
    schema.Required("ingredientImage", ingredientImage);
    schema.Field("bakingSprite", bakingSprite);
    schema.Field("bakedSprite", bakedSprite);
    schema.Required("radialTimerDisplay", radialTimerDisplay);
    schema.Required("noBurnBooster", noBurnBooster);
    schema.Required("instantCookBooster", instantCookBooster);
    schema.Required("secondChanceBooster", secondChanceBooster);
    schema.Field("onNoNextPlace", onNoNextPlace);
}

void BakePlace::OnFirstFrame() {
    Place::OnFirstFrame();
    noBurnBooster->BoosterToggledEvent.Add(this, &BakePlace::OnNoBurnToggled);
    instantCookBooster->BoosterToggledEvent.Add(this, &BakePlace::OnInstantCookToggled);
    secondChanceBooster->BoosterToggledEvent.Add(this, &BakePlace::OnSecondChangeBoosterToggled);
    UpdateSprite();
}

bool BakePlace::ContainsIngredient(const IngredientParameters& ingredient) const {
    // Without a dish the ingredient is matched by address, so an empty place contains nothing.
    return myDish ? myDish->ContainsIngredient(ingredient) : myIngredient.Get() == &ingredient;
}

bool BakePlace::AddIngredient(IngredientParameters& ingredient) {
    if (IsLocked() || !IsEmpty()) return false;
    // Set before baking starts, since the change of state picks the sprite from it.
    myIngredient = ingredient;
    StartBaking();
    return true;
}

bool BakePlace::AddDish(Dish& dish) {
    // ReceiveDish comes last because it acts on the dish; the earlier checks must have passed
    // before it is tried.
    if (!IsTemplateMode() || IsLocked() || !IsEmpty() || !ReceiveDish(dish, ingredientImage->Owner())) return false;
    StartBaking();
    return true;
}

void BakePlace::StartBaking() {
    // The state comes before the routine, as an instant Bake goes on to baked without waiting for
    // a frame.
    SetMyState(State::baking);
    StartRoutine(Bake(), "Bake");
}

engine::Routine BakePlace::Bake() {
    BakePlaceManager& row = MyPlaceManager();
    // With instant cooking neither the begin sound nor the working sound starts, and the ring is
    // not run. All that follows baking still happens.
    if (!instantCookBooster->IsEnabled()) {
        row.OnBakeBegin();
        radialTimerDisplay->Begin(RadialTimerDisplay::Mode::bake);
        co_await RunRing(row.MyParams().BakeTime(), "bake");
    }
    SetMyState(State::baked);
    row.OnBakeEnd();
    if (const auto& bakedEvent = row.MyParams().BakedEvent()) bakedEvent->Raise();
    CheckAutoServe();
    // If serving has just emptied the place, RestartBurning finds it no longer baked and starts no
    // burn.
    RestartBurning();
}

void BakePlace::RestartBurning() {
    StopRoutine("Burn");
    // Clears the finished bake countdown too; otherwise SecondsUntilBurned would read it for a
    // baked place that does not burn.
    countdown.reset();
    if (myState == State::baked && !noBurnBooster->IsEnabled())
        StartRoutine(Burn(), "Burn");
    else
        radialTimerDisplay->SetVisibility(false);
}

engine::Routine BakePlace::Burn() {
    radialTimerDisplay->Begin(RadialTimerDisplay::Mode::burn);
    co_await RunRing(MyPlaceManager().MyParams().BurnTime(), "burn");
    MyPlaceManager().OnBurn();
    radialTimerDisplay->SetVisibility(false);
    SetMyState(State::burned);
    // Raised last, so that listeners find the place already burned.
    GlobalBurnedEvent().Raise(Owner());
}

// The tag is taken by value because the routine outlives the call that made it. While this runs
// the countdown must not be emptied, as it is read again after each frame; code that resets it
// stops the routine first.
engine::Routine BakePlace::RunRing(float seconds, std::string tag) {
    for (countdown.emplace(seconds, 1, std::move(tag)); !countdown->IsFinished();) {
        // The ring fills as time runs out: with 3 of 4 seconds left it stands at 0.25.
        radialTimerDisplay->SetRemainingRatio(1 - countdown->GetRemainingRatio());
        co_await engine::NextFrame();
    }
}

std::optional<float> BakePlace::SecondsUntilBurned() const {
    if (myState != State::baked || !countdown) return std::nullopt;
    return countdown->GetRemainingTime();
}

void BakePlace::OnNoBurnToggled(bool on) {
    // RestartBurning asks the booster itself, so it must already count as enabled when this event
    // arrives. The burn is then cancelled and the ring hidden.
    if (on && myState == State::baked) RestartBurning();
}

void BakePlace::OnInstantCookToggled(bool on) {
    if (!on || myState != State::baking) return;
    // The running bake is dropped and begun again, and the new one skips its wait because the
    // booster is enabled.
    StopRoutine("Bake");
    StartBaking();
}

void BakePlace::OnSecondChangeBoosterToggled() {
    // A burned place becomes baked first and so passes the second check as well. Either way the
    // burn time starts again in full.
    if (myState == State::burned) SetMyState(State::baked);
    if (myState == State::baked) RestartBurning();
}

void BakePlace::OnSingleClick() {
    if (myState == State::baked && IsLastDishStage())
        Serve();
    else if (myState == State::baked)
        TryMoveToNextPlace();
    if (auto* animator = Owner().Get<engine::Animator>(); animator && !IsLocked()) animator->SetTrigger("OnClick");
}

void BakePlace::OnDoubleClick() {
    // A baked dish with no row after it is served if possible and trashed if not. Burned content
    // is trashed at once. Empty and baking places, and baked ones that can still move on, ignore
    // the double click.
    const bool isFinishedDish = myState == State::baked && !Row().NextPlaceManager();
    if (isFinishedDish && Serve()) return;
    if (!isFinishedDish && myState != State::burned) return;
    ReleaseDish();
    Vacate();
    RaiseTrashedEvent();
}

bool BakePlace::Serve() {
    if (!Place::Serve()) return false;
    Vacate();
    return true;
}

const IngredientParameters::MoveCondition& BakePlace::GetMoveCondition() const {
    // Outside template mode the condition comes from the ingredient, so the place must hold one.
    return IsTemplateMode() ? BasePlaceManager::EmptyPlace() : myIngredient->MoveFromBakePlaceCondition();
}

bool BakePlace::TryMoveToNextPlace() {
    // Needs a next row; the click handler only comes here when this is not the last stage.
    BasePlace* target = Row().NextPlaceManager()->HasPlace(GetMoveCondition());
    if (!target) {
        onNoNextPlace.Invoke();
        return false;
    }
    RaiseSuccessfulClick();
    // Dish and ingredient are taken out before Vacate, which clears the ingredient. The place is
    // thus already empty when the target receives them.
    const auto dish = std::exchange(myDish, nullptr);
    const auto ingredient = myIngredient;
    Vacate();
    if (dish)
        target->AddDish(*dish);
    else
        target->AddIngredient(*ingredient);
    return true;
}

void BakePlace::Vacate() {
    // The order matters: routines stop before the countdown they read is emptied, the ingredient
    // goes before SetMyState redraws the sprite, and the state is empty before the row checks
    // whether anything still bakes.
    StopAllRoutines();
    countdown.reset();
    radialTimerDisplay->SetVisibility(false);
    myIngredient = nullptr;
    SetMyState(State::empty);
    MyPlaceManager().CheckIfBaking();
}

void BakePlace::SetMyState(State state) {
    myState = state;
    // The animator receives the number of the state, so reordering the State values changes what
    // it is told.
    if (auto* animator = Owner().Get<engine::Animator>()) animator->SetInteger("State", int(state));
    if (myDish && state == State::baked) myDish->SetBakedMode(Dish::BakeMode::baked);
    if (myDish && state == State::burned) myDish->SetBakedMode(Dish::BakeMode::burned);
    UpdateSprite();
}

void BakePlace::UpdateSprite() {
    // Without an ingredient an empty sprite is shown, also when the place holds a dish.
    ingredientImage->Show(myIngredient ? IngredientSprite() : engine::Sprite());
}

engine::Sprite BakePlace::IngredientSprite() const {
    switch (myState) {
        // A sprite set on the place takes precedence over the ingredient's own. The burned state
        // has no such override.
        case State::baking: return bakingSprite ? bakingSprite : myIngredient->NotBakedSprite(false);
        case State::baked: return bakedSprite ? bakedSprite : myIngredient->BakedSpriteInBakePlace(false);
        case State::burned: return myIngredient->BurnedSprite(false);
        case State::empty: break;
    }
    return {};
}
