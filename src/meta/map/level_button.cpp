/*
 * Draws a level's state on its button and sends the taps of all buttons to one shared handler. A
 * manager passes an index and a `State` to `UpdateUI`; the button keeps both, draws from them and
 * reports them as plain numbers when tapped. Unlocking plays on top of that, from
 * `AnimateUnlocking` until `OnUnlockingAnimationEnded` settles the animator again.
 */
#include "meta/map/level_button.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace {

const engine::Registration<LevelButton, LevelButtonArranger> registration;

// A type of its own, so that the slot looked up by it belongs to the buttons alone.
struct LevelButtonClicks : engine::Signal<int, int> {};

}  // namespace

void LevelButton::SetOnClicked(engine::Component* owner, ClickHandler handler) {
    auto& clicks = engine::Slot<LevelButtonClicks>();
    // Without this a tap would also run the handlers that were set before.
    clicks.Clear();
    clicks.Add(owner, std::move(handler));
}

void LevelButton::Describe(engine::Schema& schema) {
    schema.Required("animator", animator);
    schema.Required("button", button);
    schema.Required("image", image);
    schema.Required("levelNumberText", levelNumberText);
    schema.Required("keyCard", keyCard);
    schema.Required("newLevelEffect", newLevelEffect);
    schema.Required("extraJobEffect", extraJobEffect);
    schema.Required("extraJobStars", extraJobStars);
    schema.Required("starRow", starRow);
    schema.Field("stars", stars);
    schema.Action("OnClick", &LevelButton::OnClick);
    schema.Action("OnUnlockingAnimationEnded", &LevelButton::OnUnlockingAnimationEnded);
}

void LevelButton::UpdateUI(int levelIndex, const State& newState) {
    index = levelIndex;
    state = newState;
    Owner().SetActive(state.isEnabled);
    // A state below `Locked` leaves the parts as they were last drawn, yet the index and state are
    // stored and `UiUpdated` is raised all the same.
    if (state.levelState >= LevelState::Locked) ShowState();
    UiUpdated.Raise();
}

void LevelButton::ShowState() {
    const bool isNew = state.levelState == LevelState::NewLevel, isExtra = state.levelState == LevelState::Extra;
    levelNumberText->SetNumber(index + 1);
    image->SetSprite(state.sprite);
    button->SetInteractable(state.interActable);
    newLevelEffect->SetActive(isNew);
    extraJobEffect->SetActive(isExtra);
    extraJobStars->SetActive(isExtra);
    // Relies on the star states following `NewLevel` one by one in the enum. A distance of 2
    // lights stars 0 and 1, and zero or less lights none. Outside the range from `OneStar` to
    // `ThreeStars` the row is hidden, whatever the loop sets.
    const int won = int(state.levelState) - int(LevelState::NewLevel);
    starRow->SetActive(state.levelState >= LevelState::OneStar && state.levelState <= LevelState::ThreeStars);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < won);
    keyCard->SetActive(state.keyCard);

    animator->SetEnabled(state.isAnimating);
    animator->SetBool("IsExtra", isExtra);
    animator->SetBool("IsNewLevel", isNew);
    if (state.keyCard) animator->Play("LevelButton_KeyCard");
}

void LevelButton::OnClick() {
    engine::Slot<LevelButtonClicks>().Raise(index, int(state.levelState));
}

void LevelButton::AnimateUnlocking() {
    animator->SetBool("IsUnlocking", true);
    animator->SetEnabled(true);
    // At once, or the button would show at full size for a frame.
    animator->Play("Unlocking");
}

// A new level goes on to its own animation, while any other state has its animator switched off
// here.
void LevelButton::OnUnlockingAnimationEnded() {
    animator->SetBool("IsUnlocking", false);
    if (state.levelState == LevelState::NewLevel)
        animator->SetBool("IsNewLevel", true);
    else
        animator->SetEnabled(false);
}

void LevelButtonArranger::Describe(engine::Schema& schema) {
    schema.Required("buttonTemplate", buttonTemplate);
    schema.Field("places", places);
}

// The size of `buttons` serves as the next index. The first round uses place 0, and after the
// button is added the size is 1, which gives "Level1", so the adding must stay between the two.
// Once the sizes match, a call makes nothing more.
const std::vector<engine::Ref<LevelButton>>& LevelButtonArranger::Buttons() {
    while (buttons.size() < places.size()) {
        LevelButton& button = engine::Instantiate(*buttonTemplate, &Owner());
        button.Owner().SetPosition(places[buttons.size()]);
        buttons.emplace_back(button);
        button.Owner().SetName(fmt::format("Level{}", buttons.size()));
    }
    return buttons;
}
