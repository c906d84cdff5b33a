/*
 * Runs the machines of a side dish under one shared manager. In OnCreate the manager hands itself
 * to its machines and decides what is open; the machines read that in OnFirstFrame, so this order
 * matters. A tap goes through IsTapAllowed to the base class, and Prepare wraps the base
 * preparation with reports to the manager, which keeps one working loop for its machines together.
 * SlotFillingDisplay reads a machine's progress each frame and draws it on a slot.
 */
#include "kitchen/stations/side_dish_dispenser.hpp"

#include "engine/sound/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/stations/place_manager.hpp"
#include "kitchen/stations/station_visuals.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace {
const engine::Registration<SideDishDispenser, SideDishDispenserManager, SlotFillingDisplay> registration;
}

void SideDishDispenserManager::Describe(engine::Schema& schema) {
    schema.Required("myParams", myParams);
    schema.Field("altParams", altParams);
    schema.Required("dispensers", dispensers);
    schema.Required("audioSource", audioSource);
    schema.Action("OnClear", &SideDishDispenserManager::OnClear);
}

void SideDishDispenserManager::OnCreate() {
    const int count = (altParams ? altParams : myParams)->UnlockedCount();
    // With multiDevice the count opens machines: a count of 2 with three dispensers locks index 2.
    // Otherwise no machine is locked here, and the count goes to each one's places instead.
    const bool opensMachines =
        myParams->MyAppearanceType() == SideDishDispenserManagerParameters::AppearanceType::multiDevice;
    for (int i = 0; i < int(dispensers.size()); ++i) {
        dispensers[i]->SetDispenserManager(*this);
        dispensers[i]->SetLocked(opensMachines && i >= count);
        if (!opensMachines) dispensers[i]->NextPlaceManager().OverrideUnlockedCount(count);
    }
    SetUpWorkSound(*audioSource, myParams->PreparationAudio());
}

void SideDishDispenserManager::OnPreparationBegin() {
    PlayIfSet(myParams->BeginPreparationAudio());
    audioSource->Play();
}

void SideDishDispenserManager::OnPreparationEnd() {
    PlayIfSet(myParams->EndPreparationAudio());
    CheckIfPreparing();
}

void SideDishDispenserManager::CheckIfPreparing() {
    // The machines share the loop, so it may stop only when none is preparing. A machine that has
    // just finished must have left that state by now, or the loop plays on.
    if (std::ranges::none_of(dispensers, [](auto& each) { return each->MyState() == Dispenser::State::preparing; }))
        audioSource->Stop();
}

void SideDishDispenser::Describe(engine::Schema& schema) {
    Dispenser::Describe(schema);
    schema.Required("preparationDisplay", preparationDisplay);
    schema.Field("containerImage", containerImage);
    schema.Field("idleEffect", idleEffect);
    schema.Field("preparationEffect", preparationEffect);
    schema.Field("dontUseSpriteFromParameters", dontUseSpriteFromParameters);
    schema.Action("SetServePlaceUnlockCount", &SideDishDispenser::SetServePlaceUnlockCount);
}

void SideDishDispenser::SetDispenserManager(SideDishDispenserManager& manager) {
    // A second manager is refused and logged; the first one stays.
    if (myDispenserManager)
        engine::Log::Error("THIS PLACE ALREADY HAS A DISPENSERMANAGER ASSIGNED!");
    else
        myDispenserManager = manager;
}

void SideDishDispenser::SetServePlaceUnlockCount(int count) {
    NextPlaceManager().OverrideUnlockedCount(count);
}

void SideDishDispenser::OnFirstFrame() {
    if (isLocked || Product().IsLocked()) {
        if (containerImage) containerImage->Owner().SetActive(false);
        Owner().SetActive(false);
        return;
    }
    auto& image = Owner().Require<engine::Image>();
    if (!dontUseSpriteFromParameters) image.Show(MyParams().DispenserSprite());
    image.SetColor({});
    // Comes after the sprite is set, since the pin is worked out from the picture the image holds
    // now.
    PinToSpritePivot(image, *preparationDisplay);
    if (containerImage) containerImage->SetSprite(myDispenserManager->MyParams().Ingredient().ContainerSprite());
    CelebrateUnlock();
}

void SideDishDispenser::OnFrame() {
    PrepareIfAutomatic();
    if (preparationEffect) preparationEffect->SetActive(myState == State::preparing);
    if (idleEffect) idleEffect->SetActive(myState != State::preparing);
}

void SideDishDispenser::OnTap() {
    if (IsTapAllowed()) Dispenser::OnTap();
}

bool SideDishDispenser::IsTapAllowed() const {
    // A machine that isn't ready still takes the tap if its food goes elsewhere; one that is its
    // own serve place also needs a place that meets the condition.
    return !isLocked && (myState == State::ready || !myDispenserManager->MyParams().ServePlaceIsSelf() ||
                         NextPlaceManager().HasPlace(DispenseCondition()));
}

engine::Routine SideDishDispenser::Prepare() {
    if (containerImage) containerImage->SetEnabled(true);
    myDispenserManager->OnPreparationBegin();
    // The lines below run only after the base preparation has come to its end.
    co_await Dispenser::Prepare();
    myDispenserManager->OnPreparationEnd();
    if (containerImage && myDispenserManager->MyParams().ServePlaceIsSelf()) containerImage->SetEnabled(false);
}

void SlotFillingDisplay::Describe(engine::Schema& schema) {
    schema.Required("dispenser", dispenser);
    schema.Required("slot", slot);
    schema.Required("sideDish", sideDish);
    schema.Required("content", content);
    schema.Required("containerImage", containerImage);
    schema.Required("foodImage", foodImage);
}

void SlotFillingDisplay::OnActivate() {
    containerImage->Show(sideDish->ContainerSprite());
    foodImage->Show(sideDish->NotBakedSprite(false));
}

void SlotFillingDisplay::OnLateFrame() {
    // Never quite full, so that nobody taps it too early.
    constexpr float fullest = 0.7f;
    content->SetActive(IsBeingFilled());
    // Half the progress fills 0.5 * 0.7 = 0.35 of the picture.
    foodImage->SetFillAmount(dispenser->Progress() * fullest);
}

bool SlotFillingDisplay::IsBeingFilled() const {
    if (slot->IsLocked() || !slot->IsEmpty()) return false;
    // Type `all` shows food on each free slot at once; otherwise just the one place that HasPlace
    // picks is shown filling.
    return dispenser->MyParams().MyFillType() == DispenserParameters::FillType::all ||
           dispenser->NextPlaceManager().HasPlace(dispenser->DispenseCondition()) == slot.Get();
}
