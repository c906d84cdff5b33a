/*
 * Drives station animations from game data. The base animator polls the dispenser each frame and
 * first lets a subclass react to the state, then passes a change on to the animator. The
 * place-based one runs a routine that moves its display from place to place until the preparation
 * ends, then glides home. The two speed controllers set their value once per activation.
 */
#include "kitchen/stations/station_animators.hpp"

#include "engine/animation/animator.hpp"
#include "kitchen/stations/dispenser.hpp"
#include "kitchen/stations/place_manager.hpp"

namespace {

const engine::Registration<IngredientDispenserAnimator, IngredientDispenserAnimator_PlaceBased,
                           DispenserAnimationSpeedController, BakePlaceAnimationSpeedController>
    registration;

float SpeedToLast(float seconds) {
    // 2 seconds give a speed of 0.5. Zero or less gives the normal speed 1 instead of a division
    // by zero.
    return seconds > 0 ? 1 / seconds : 1;
}

}  // namespace

void IngredientDispenserAnimator::Describe(engine::Schema& schema) {
    schema.Field("dispenser", dispenser);
}

void IngredientDispenserAnimator::OnFirstFrame() {
    animator = Owner().Get<engine::Animator>();
    if (dispenser && animator) return;
    engine::Log::Warning("{}", dispenser ? "Animator is not attached!" : "Dispenser is null!");
    // Once disabled, OnFrame no longer runs and can't use the missing reference.
    SetEnabled(false);
}

void IngredientDispenserAnimator::OnFrame() {
    const int state = int(dispenser->MyState());
    // Has to precede the exchange, or an override would never see `lastState` differ from the new
    // state.
    Update_Internal(state);
    if (std::exchange(lastState, state) != state) animator->SetInteger("State", state);
}

void IngredientDispenserAnimator_PlaceBased::Describe(engine::Schema& schema) {
    IngredientDispenserAnimator::Describe(schema);
    schema.Field("placeCheckInterval", placeCheckInterval);
    schema.Field("moveTime", moveTime);
    schema.Required("dispenserParams", dispenserParams);
    schema.Required("offsets", offsets);
    schema.Required("dispenserDisplay", dispenserDisplay);
    schema.Action("OnPreparationFinished", &IngredientDispenserAnimator_PlaceBased::OnPreparationFinished);
}

void IngredientDispenserAnimator_PlaceBased::OnFirstFrame() {
    IngredientDispenserAnimator::OnFirstFrame();
    originalDispenserDisplayPos = dispenserDisplay->LocalPosition();
}

void IngredientDispenserAnimator_PlaceBased::Update_Internal(int state) {
    if (state != int(Dispenser::State::preparing)) {
        // The glide home starts once, in the first frame after a change of state; restarting it
        // each frame would keep it from arriving.
        if (state == lastState) return;
        StopAllRoutines();
        animating = false;
        StartRoutine(Move(originalDispenserDisplayPos));
        return;
    }
    if (engine::Time::Now() - lastPlaceCheckTime <= placeCheckInterval) return;
    lastPlaceCheckTime = engine::Time::Now();
    dispenser->NextPlaceManager().ListAvailablePlaces(dispenser->DispenseCondition(), availablePlaces);
    // A running tour picks up the new list by itself. Otherwise the stop below ends a glide home
    // that may still be moving the display.
    if (animating) return;
    StopAllRoutines();
    StartRoutine(Animate());
}

engine::Routine IngredientDispenserAnimator_PlaceBased::Animate() {
    animating = true;
    // The list is renewed during the tour, and may have shrunk or emptied by the next stop.
    for (std::size_t stop = 0; !availablePlaces.empty(); ++stop) {
        animator->ResetTrigger("Prepare");
        // The modulo wraps the tour: at stop 2 with two places left, 2 % 2 leads back to the
        // first.
        co_await Move(PositionOver(*availablePlaces[stop % availablePlaces.size()]));
        animator->ResetTrigger("Finish");
        animator->SetTrigger("Prepare");
        for (isPreparationFinished = false; !isPreparationFinished; co_await engine::NextFrame())
            if (availablePlaces.size() > 1) animator->SetTrigger("Finish");
    }
    animating = false;
}

engine::Vec2 IngredientDispenserAnimator_PlaceBased::PositionOver(const BasePlace& place) const {
    // With three offsets, an upgrade state of 4 gives min(5, 2), the last one. The list needs at
    // least one entry, or `at` throws.
    const engine::Vec2 offset = offsets.at(std::min(dispenserParams->UpgradeState() + 1, int(offsets.size()) - 1));
    return dispenserDisplay->Parent()->ToLocal(place.Owner().WorldPosition()) + offset;
}

engine::Routine IngredientDispenserAnimator_PlaceBased::Move(engine::Vec2 target) {
    const engine::Vec2 start = dispenserDisplay->LocalPosition();
    // A moveTime of 0 skips the loop, so nothing is divided by it and the display jumps to the
    // target.
    for (float elapsed = 0; elapsed < moveTime; elapsed += engine::Time::Delta()) {
        dispenserDisplay->SetLocalPosition(engine::Lerp(start, target, elapsed / moveTime));
        co_await engine::NextFrame();
    }
    dispenserDisplay->SetLocalPosition(target);
}

void DispenserAnimationSpeedController::Describe(engine::Schema& schema) {
    schema.Required("animator", animator);
    schema.Required("dispenserParameters", dispenserParameters);
}

void DispenserAnimationSpeedController::OnActivate() {
    animator->SetFloat("AnimationSpeed", SpeedToLast(dispenserParameters->CooldownTime()));
}

void BakePlaceAnimationSpeedController::Describe(engine::Schema& schema) {
    schema.Required("animator", animator);
    schema.Field("preDuration", preDuration);
    schema.Field("postDuration", postDuration);
    schema.Required("bakePlaceManagerParameters", bakePlaceManagerParameters);
}

void BakePlaceAnimationSpeedController::OnActivate() {
    // A bake time of 5 with margins of 0.5 each leaves 4 seconds, hence a speed of 0.25.
    animator->SetFloat("BakeSpeed", SpeedToLast(bakePlaceManagerParameters->BakeTime() - preDuration - postDuration));
}
