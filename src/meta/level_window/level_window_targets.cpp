/*
 * Turns the rules of a sub-level into cards. `TargetList` picks a `Target` for the goal, for the
 * limit and for a secondary limit if there is one, and the manager hands each to its card, with a
 * number for the first two. The cards know nothing of the sub-level and explain themselves from
 * the target that they were given.
 */
#include "meta/level_window/level_window_targets.hpp"

#include "belko_assets/toasts/toast.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/kitchen_content/level.hpp"

namespace {

const engine::Registration<TargetList, LevelWindow_Target, LevelWindow_Target_Main, LevelWindow_TargetsManager>
    registration;

constexpr engine::Vec2 popupAboveCard{0, 65};

}  // namespace

void Target::Describe(engine::Schema& schema) {
    schema.Required("sprite", sprite);
    schema.Required("popupText", popupText);
}

void TargetList::Describe(engine::Schema& schema) {
    schema.Required("coin", coin);
    schema.Required("like", like);
    schema.Required("dish", dish);
    schema.Required("noBurn", noBurn);
    schema.Required("noTrash", noTrash);
    schema.Required("noHungry", noHungry);
    schema.Required("time", time);
    schema.Required("customer", customer);
}

// Any goal type other than likes and dishes gets the coin.
const Target& TargetList::GetMainTarget(const SubLevel& subLevel) const {
    switch (subLevel.MyGoalType()) {
        case SubLevel::GoalType::likes: return like;
        case SubLevel::GoalType::dishes: return dish;
        default: return coin;
    }
}

// The manager repeats this test when it picks the number for the card. The two must agree, or the
// time picture would stand beside a customer count.
const Target& TargetList::GetLimitTarget(const SubLevel& subLevel) const {
    return subLevel.HasTimeLimit() ? time : customer;
}

// The pointer leads to a member of this list, so it is valid only as long as the list is, and the
// caller must not delete it.
const Target* TargetList::GetOptionalTarget(const SubLevel& subLevel) const {
    switch (subLevel.MySecondaryLimitType()) {
        case SubLevel::SecondaryLimitType::noBurn: return &noBurn;
        case SubLevel::SecondaryLimitType::noTrash: return &noTrash;
        case SubLevel::SecondaryLimitType::noUpsetCustomer: return &noHungry;
        default: return nullptr;
    }
}

void LevelWindow_Target::Describe(engine::Schema& schema) {
    schema.Required("image", image);
    schema.Required("toastPopup", toastPopup);
    schema.Action("OnClick", &LevelWindow_Target::OnClick);
}

// Keeps a copy, so that a later tap has the words at hand without going back to the list.
void LevelWindow_Target::OnEnabled(const Target& shown) {
    target = shown;
    image->SetSprite(target.sprite);
}

void LevelWindow_Target::OnClick() {
    // The offset is added to the card's own position: a card at (10, 20) opens the popup at (10,
    // 85). The words are translated at the tap, not when the card is filled.
    toastPopup->ShowPopup(Owner().WorldPosition() + popupAboveCard, target.popupText.Translate());
}

void LevelWindow_Target_Main::Describe(engine::Schema& schema) {
    // This override replaces the base one, so without the call the image, the popup and the click
    // action would not be declared.
    LevelWindow_Target::Describe(schema);
    schema.Required("countText", countText);
}

// Hides the base `OnEnabled`, which takes no amount, so the base has to be named in full to set
// the picture.
void LevelWindow_Target_Main::OnEnabled(const Target& shown, int amount) {
    LevelWindow_Target::OnEnabled(shown);
    countText->SetNumber(amount);
}

void LevelWindow_TargetsManager::Describe(engine::Schema& schema) {
    schema.Required("targetList", targetList);
    schema.Required("window_MainTarget", window_MainTarget);
    schema.Required("window_LimitTarget", window_LimitTarget);
    schema.Required("window_OptionalTarget", window_OptionalTarget);
    schema.Required("toastPopup", toastPopup);
}

void LevelWindow_TargetsManager::OnEnabled(const SubLevel& subLevel) {
    // A popup left open would explain a target that the cards may no longer show.
    toastPopup->ClosePopup();
    window_MainTarget->OnEnabled(targetList->GetMainTarget(subLevel), subLevel.GoalAmount());
    window_LimitTarget->OnEnabled(targetList->GetLimitTarget(subLevel),
                                  subLevel.HasTimeLimit() ? subLevel.TimeLimit() : subLevel.CustomerLimit());

    const Target* optional = targetList->GetOptionalTarget(subLevel);
    // Set on each opening in both directions, so a card hidden for one sub-level returns for the
    // next that has a secondary limit.
    window_OptionalTarget->Owner().SetActive(optional != nullptr);
    if (optional) window_OptionalTarget->OnEnabled(*optional);
}
