/*
 * Takes a dispenser from empty through preparing to ready, and back to empty once its product is
 * handed out. A tap starts a manual preparation or hands out a ready product, while OnFrame starts
 * an automatic one when the next row has room. Prepare waits out the cooldown and, if dispensing
 * is automatic, goes straight on to ProvideIngredients; otherwise the product waits for a tap.
 */
#include "kitchen/stations/dispenser.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/ui/image.hpp"
#include "foundation/time/timer.hpp"
#include "gamedata/economy/booster.hpp"
#include "kitchen/stations/place_manager.hpp"
#include "kitchen/stations/radial_timer_display.hpp"
#include "kitchen/stations/serving.hpp"
#include "kitchen/stations/station_visuals.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {

const engine::Registration<IngredientDispenser> registration;

using OperationType = DispenserParameters::OperationType;

}  // namespace

void Dispenser::Describe(engine::Schema& schema) {
    schema.Required("nextPlaceManager", nextPlaceManager);
    schema.Field("radialTimerDisplay", radialTimerDisplay);
    schema.Required("instantCookBooster", instantCookBooster);
    schema.Field("onNoNextPlace", onNoNextPlace);
    schema.Action("OnTap", &Dispenser::OnTap);
}

const IngredientParameters::MoveCondition& Dispenser::DispenseCondition() const {
    return Product().MoveFromDispenserCondition();
}

void Dispenser::OnTap() {
    // This sound plays even while the ingredient is locked or the level is not being played. The
    // tool clip needs both checks to pass, and a tap during preparation does nothing beyond these
    // sounds.
    PlayIfSet(MyParams().ClickAudio());
    if (UnlockConditionIngredient().IsLocked() || !IsLevelBeingPlayed()) return;
    PlayClip(Owner(), "ToolOnClick");
    if (myState == State::ready)
        ProvideIngredients();
    else if (myState == State::empty && MyParams().MyPreparationType() == OperationType::manual)
        StartRoutine(Prepare());
}

void Dispenser::PrepareIfAutomatic() {
    // Room is checked only before the start. The place may fill up during the cooldown, so
    // ProvideIngredients looks again.
    if (myState == State::empty && MyParams().MyPreparationType() == OperationType::automatic &&
        nextPlaceManager->HasPlace(DispenseCondition()))
        StartRoutine(Prepare());
}

engine::Routine Dispenser::Prepare() {
    if (UnlockConditionIngredient().IsLocked()) co_return;
    // The booster is read once, so switching it on midway does not shorten a cooldown that is
    // already running.
    if (MyParams().CooldownTime() > 0 && !instantCookBooster->IsEnabled()) {
        // Leaving the empty state before the first wait keeps another tap or frame from starting a
        // second preparation.
        myState = State::preparing;
        radialTimerDisplay->Begin(RadialTimerDisplay::Mode::bake);
        // Progress is written before the check for the end, so the ring gets its final value
        // before the loop stops. With a quarter of the cooldown gone, the remaining ratio is 0.75
        // and progress is 0.25.
        for (Timer timer(MyParams().CooldownTime());; co_await engine::NextFrame()) {
            progress = 1 - timer.GetRemainingRatio();
            radialTimerDisplay->SetRemainingRatio(progress);
            if (timer.IsFinished()) break;
        }
    }
    myState = State::ready;
    if (MyParams().MyDispenseType() == OperationType::automatic) ProvideIngredients();
}

void Dispenser::ProvideIngredients() {
    if (UnlockConditionIngredient().IsLocked()) return;
    if (const auto& event = MyParams().SuccessfulDispenseEvent()) event->Raise();
    if (MyParams().MyFillType() == DispenserParameters::FillType::all) {
        // The list is complete before the first place is filled, so filling one cannot change
        // which others were chosen.
        for (BasePlace* place : nextPlaceManager->AvailablePlaces(DispenseCondition())) place->AddIngredient(Product());
    } else if (BasePlace* place = nextPlaceManager->HasPlace(DispenseCondition())) {
        place->AddIngredient(Product());
    } else {
        onNoNextPlace.Invoke();
    }
    // The product is spent even if no place took it, and the next one needs a new preparation.
    myState = State::empty;
    progress = 0;
    if (radialTimerDisplay) radialTimerDisplay->SetVisibility(false);
}

void Dispenser::CelebrateUnlock() {
    // The flag is cleared as it is read, so later calls stay silent until it is set again.
    if (std::exchange(Product().IsRecentlyUnlocked_Gameplay, false)) PlayClip(Owner(), "DispenserUnlock");
}

void IngredientDispenser::Describe(engine::Schema& schema) {
    schema.Required("myParams", myParams);
    schema.Field("overrideUnlockCondition", overrideUnlockCondition);
    Dispenser::Describe(schema);
}

IngredientParameters& IngredientDispenser::UnlockConditionIngredient() const {
    return overrideUnlockCondition ? *overrideUnlockCondition : Product();
}

void IngredientDispenser::OnCreate() {
    // The row stores this count and applies it again in its own OnCreate, so either may run first.
    if (myParams->OverrideNextPlaceUnlockCount()) NextPlaceManager().OverrideUnlockedCount(myParams->UnlockedCount());
}

void IngredientDispenser::OnFirstFrame() {
    if (UnlockConditionIngredient().IsLocked()) return Owner().SetActive(false);
    Owner().Require<engine::Image>().Show(myParams->DispenserSprite());
    CelebrateUnlock();
}

void IngredientDispenser::OnFrame() {
    // Without a cooldown it would fill every place the moment it came free.
    if (myParams->MyPreparationType() == OperationType::automatic && myParams->CooldownTime() > 0) PrepareIfAutomatic();
}
