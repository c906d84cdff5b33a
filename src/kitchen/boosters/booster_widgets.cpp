/*
 * Three widgets that put boosters on screen and pass clicks on to them. BoosterInteractable does
 * what two of them share: it sets the icons, listens for count changes while active, and leaves
 * the booster, the drawing and the click to its subclasses. BoosterButton enables its booster on
 * the click itself, whereas BoosterToggle only remembers the choice in toBeEnabled until Apply
 * runs. BoosterDisplay stands apart and switches its own object on and off with its booster.
 */
#include "kitchen/boosters/booster_widgets.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/booster_windows.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {
const engine::Registration<BoosterButton, BoosterToggle, BoosterDisplay> registration;
}

void BoosterInteractable::Describe(engine::Schema& schema) {
    schema.Required("myCountText", myCountText);
    schema.Required("boosterIcon", boosterIcon);
    schema.Required("lockedBoosterIcon", lockedBoosterIcon);
    schema.Required("lockedGroup", lockedGroup);
    schema.Required("unlockedGroup", unlockedGroup);
    schema.Action("OnClick", &BoosterInteractable::OnClick);
}

void BoosterInteractable::OnActivate() {
    MyBooster().OnCountChanged.Add(this, &BoosterInteractable::UpdateAppearance);
    // The count may have changed before this subscription, so the widget is redrawn at once.
    UpdateAppearance();
}

void BoosterInteractable::OnFirstFrame() {
    boosterIcon->SetSprite(MyBooster().Icon());
    lockedBoosterIcon->SetSprite(MyBooster().LockedIcon());
    UpdateAppearance();
}

void BoosterInteractable::OnDeactivate() {
    MyBooster().OnCountChanged.Remove(this, &BoosterInteractable::UpdateAppearance);
}

void BoosterButton::Describe(engine::Schema& schema) {
    schema.Required("myBooster", myBooster);
    schema.Field("requiredLevelIndex", requiredLevelIndex);
    BoosterInteractable::Describe(schema);
}

Booster& BoosterButton::MyBooster() const {
    return *myBooster;
}

void BoosterButton::UpdateAppearance() {
    const bool isLocked = myBooster->IsLocked();
    // With a requiredLevelIndex of 5, a locked booster at level index 3 shows neither group; from
    // 5 on it shows the locked one.
    lockedGroup->SetActive(isLocked && PlayerInfo::LevelIndex() >= requiredLevelIndex);
    unlockedGroup->SetActive(!isLocked);
    myCountText->SetNumber(myBooster->Count());
}

void BoosterButton::OnClick() {
    myBooster->Enable();
    UpdateAppearance();
}

void BoosterToggle::Describe(engine::Schema& schema) {
    schema.Required("myBooster", myBooster);
    schema.Field("applyBoosterEvent", applyBoosterEvent);
    schema.Required("boosterWindowsManager", boosterWindowsManager);
    schema.Required("counter", counter);
    schema.Required("counterBackgroundSprite", counterBackgroundSprite);
    schema.Required("counterPlusBackgroundSprite", counterPlusBackgroundSprite);
    schema.Required("checkmarkSprite", checkmarkSprite);
    BoosterInteractable::Describe(schema);
}

void BoosterToggle::OnCreate() {
    // The event is an optional field; without one, nothing in this class calls Apply.
    if (applyBoosterEvent) applyBoosterEvent->Register(this, &BoosterToggle::Apply);
}

Booster& BoosterToggle::MyBooster() const {
    return *myBooster;
}

void BoosterToggle::UpdateAppearance() {
    const bool isLocked = myBooster->IsLocked();
    lockedGroup->SetActive(isLocked);
    unlockedGroup->SetActive(!isLocked);
    counter->Owner().SetActive(!isLocked);

    // Cleared first because only the last branch shows a number; a checkmark or a plus stands
    // alone.
    myCountText->SetText("");
    if (myBooster->IsEnabled() || toBeEnabled) {
        counter->SetSprite(checkmarkSprite);
    } else if (myBooster->Count() <= 0) {
        counter->SetSprite(counterPlusBackgroundSprite);
    } else {
        counter->SetSprite(counterBackgroundSprite);
        myCountText->SetNumber(myBooster->Count());
    }
}

void BoosterToggle::OnClick() {
    if (myBooster->IsLocked()) return boosterWindowsManager->ShowLockedToast(*myBooster);

    // Deselecting comes before the count check, so a chosen booster can be taken back whatever its
    // count is.
    if (toBeEnabled)
        toBeEnabled = false;
    else if (myBooster->Count() <= 0)
        boosterWindowsManager->OpenPurchaseWindow(*myBooster, "Pause");
    else
        toBeEnabled = true;
    UpdateAppearance();
}

void BoosterToggle::Apply() {
    if (toBeEnabled) myBooster->Enable();
    // Clearing the choice keeps a later event from enabling the booster again without a new click.
    toBeEnabled = false;
}

void BoosterDisplay::Describe(engine::Schema& schema) {
    schema.Required("myBooster", myBooster);
    schema.Field("onSwitchedOn", onSwitchedOn);
}

void BoosterDisplay::OnFirstFrame() {
    // Not tied to activation: CheckState may switch this very object off, and it must still hear
    // the event that brings it back.
    myBooster->BoosterToggledEvent.Add(this, &BoosterDisplay::OnToggled);
    CheckState();
}

void BoosterDisplay::CheckState() {
    Owner().SetActive(myBooster->IsEnabled());
}

void BoosterDisplay::OnToggled(bool isOn) {
    Owner().SetActive(isOn);
    if (isOn) onSwitchedOn.Invoke();
}
