/*
 * Draws a customer's popup: the ordered dishes, the patience bar and the likes. Customer drives it
 * by fitting and opening the popup, filling the dish slots and then calling UpdateTimer as
 * patience runs down. isPopupActive remembers whether the popup is open, so that opening or
 * closing it twice in a row does nothing more. A DishDisplay is one slot, which empties itself
 * before it takes a dish or a checkmark. Slot indices out of range are tolerated.
 */
#include "kitchen/customers/customer_position.hpp"

#include "engine/animation/animation.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "kitchen/customers/patience.hpp"
#include "kitchen/dishes/main_dish.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {
const engine::Registration<DishDisplay, CustomerPosition> registration;
}

void DishDisplay::Describe(engine::Schema& schema) {
    schema.Required("checkmarkSprite", checkmarkSprite);
    schema.Action("ChangeSpriteToCheckMark", &DishDisplay::ChangeSpriteToCheckMark);
}

void DishDisplay::Activate() {
    Empty();
    Owner().SetActive(true);
}

void DishDisplay::Deactivate() {
    Empty();
    Owner().SetActive(false);
}

void DishDisplay::Animate() {
    Owner().Require<engine::Animation>().Play("DishDisplayCheckmark");
}

void DishDisplay::ChangeSpriteToCheckMark() {
    // Hides the slot's children too, which would otherwise still show along with the checkmark.
    Empty();
    Owner().Require<engine::Image>().Show(checkmarkSprite);
}

void DishDisplay::Empty() {
    Owner().Require<engine::Image>().SetEnabled(false);
    for (int index = Owner().ChildCount(); index-- > 0;) Owner().Child(index).SetActive(false);
}

void CustomerPosition::Describe(engine::Schema& schema) {
    schema.Required("dishDisplays", dishDisplays);
    schema.Required("popup", popup);
    schema.Field("popupHeights", popupHeights);
    schema.Required("timerBarImage", timerBarImage);
    schema.Required("timerBarHighlight", timerBarHighlight);
    schema.Required("likeImage", likeImage);
    schema.Required("secondLikeImage", secondLikeImage);
    schema.Required("flyingCoinPosition", flyingCoinPosition);
    schema.Required("timerGreenSprite", timerGreenSprite);
    schema.Required("timerYellowSprite", timerYellowSprite);
    schema.Required("timerRedSprite", timerRedSprite);
}

void CustomerPosition::OpenPopup() {
    if (std::exchange(isPopupActive, true)) return;
    // The last customer's bubble may still be closing.
    popup->Owner().SetActive(false);
    popup->Owner().SetActive(true);
    // Starts with a full bar, so that the last customer's fill does not show.
    UpdateTimer(1);
}

void CustomerPosition::ClosePopup() {
    // A new visit closes the popup as well, often when it is closed already; then no animation is
    // played.
    if (std::exchange(isPopupActive, false)) popup->Play("CustomerPopupClose");
}

void CustomerPosition::FitPopup(int dishCount) {
    if (dishCount < 1 || dishCount > int(popupHeights.size())) return;
    // The first height is for one dish, so two dishes take popupHeights[1]. A count without a
    // height leaves the size as it was.
    popup->Owner().SetSize({popup->Owner().Size().x, popupHeights[dishCount - 1]});
}

void CustomerPosition::UpdateTimer(float fillAmount) {
    timerBarImage->SetFillAmount(fillAmount);
    SetTimerBarSprite();
}

void CustomerPosition::SetTimerBarSprite() {
    // Goes through the same MoodAt as Customer, so the bar leaves green when the like is lost.
    switch (MoodAt(timerBarImage->FillAmount())) {
        case Mood::good: return timerBarImage->SetSprite(timerGreenSprite);
        case Mood::neutral: return timerBarImage->SetSprite(timerYellowSprite);
        case Mood::bad: return timerBarImage->SetSprite(timerRedSprite);
    }
}

void CustomerPosition::AnimateTimerBarHighlight() {
    // Off and on again starts the highlight over if it is still lit from an earlier call.
    timerBarHighlight->SetActive(false);
    // In a closed bubble it would wait, and flash for the next customer.
    timerBarHighlight->SetActive(isPopupActive);
}

void CustomerPosition::SetDishDisplay(int index, const std::string& dishId) {
    if (!HasSlot(index)) return;
    DishDisplay& slot = *dishDisplays[index];
    if (dishId.empty()) return slot.Deactivate();

    slot.Activate();
    const KitchenDatabase& database = LevelManager::Current().KitchenDatabase();
    // Without a template the slot stays active but empty, and the error is logged.
    if (const auto dishTemplate = database.GetDishTemplate(dishId))
        MainDish::Display(*dishTemplate, slot.Owner(), database.GetListOfIngredients(dishId));
    else
        engine::Log::Error("CustomerPosition: the dish template of {} is missing", dishId);
}

void CustomerPosition::AnimateDishDisplay(int index) {
    if (HasSlot(index)) dishDisplays[index]->Animate();
}

engine::Object& CustomerPosition::DishDisplayTransform(int index) const {
    // Falls back to the customer position's own object, so the caller still gets a place for a bad
    // index.
    return HasSlot(index) ? dishDisplays[index]->Owner() : Owner();
}
