/*
 * Draws a group of levels as a row of buttons, marks the current one and fills a bar up to it. The
 * three kinds of strip share `ShowCurrentGroup` and differ in what sets it off: two redraw on each
 * activation, one of them adding an arrow, while the third waits for data to call its action and
 * counts one level more as passed. Position and group come from the event data at each call, so
 * nothing but the buttons is kept between showings.
 */
#include "events/framework/level_group_displayer.hpp"

#include "engine/ui/image.hpp"
#include "meta/map/level_button.hpp"

namespace {
const engine::Registration<IGELevelGroupDisplayer_LevelWindow, IGELevelGroupDisplayer_LoseConfirmationScreen,
                           InGameLevelGroupDisplayer_WinMenu>
    registration;
}

void IGELevelGroupDisplayer::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("levelButtonPrefab", levelButtonPrefab);
    schema.Required("levelButtonParent", levelButtonParent);
    schema.Required("fill", fill);
}

void IGELevelGroupDisplayer::ShowCurrentGroup(int levelsAhead) {
    const int size = data->GetLevelGroupSize();
    // Buttons are only added when there are too few, so a later showing reuses the ones made
    // before.
    while (std::ssize(levelButtons) < size)
        levelButtons.emplace_back(engine::Instantiate(*levelButtonPrefab, &*levelButtonParent));

    // Once the level index has reached the level count, the strip falls back to the numbers of the
    // first group.
    const int group = data->CurrentLevelIndex() < data->LevelCount() ? data->GetCurrentLevelGroupIndex() : 0;
    // With groups of 5, index 7 gives place 2, or 3 with one level ahead. Index 9 with one ahead
    // gives 5, which matches no button, so the whole group shows as passed.
    const int current = data->CurrentLevelIndex() % size + levelsAhead;
    for (int place = 0; place < size; ++place) {
        const LevelState state = place == current  ? LevelState::NewLevel
                                 : place < current ? LevelState::OneStar
                                                   : LevelState::Locked;
        // The index counts through the whole event, not the group: place 2 of group 1, with groups
        // of 5, is 7.
        levelButtons[place]->UpdateUI(group * size + place,
                                      {.levelState = state,
                                       .sprite = LevelStateManager::Instance().GetLevelButtonSprite(state),
                                       .isEnabled = true,
                                       .isAnimating = place == current});
    }
    // The bar spans the gaps between buttons, hence one less than the size: place 2 of 5 fills
    // half.
    fill->SetFillAmount(float(current) / float(size - 1));
}

void IGELevelGroupDisplayer_LoseConfirmationScreen::Describe(engine::Schema& schema) {
    IGELevelGroupDisplayer::Describe(schema);
    schema.Required("arrow", arrow);
}

void IGELevelGroupDisplayer_LoseConfirmationScreen::OnActivate() {
    // Must come first, as it creates the buttons that the arrow is hung on.
    ShowCurrentGroup();
    const int place = data->CurrentLevelIndex() % data->GetLevelGroupSize();
    // The remainder keeps the sign of the index, so -1 gives place -1: the arrow is hidden and no
    // button is looked up.
    arrow->SetActive(place >= 0);
    if (place < 0) return;
    arrow->SetParent(&levelButtons.at(place)->Owner());
    // Counts from the new parent, so it has to follow the change of parent.
    arrow->SetLocalPosition({0, 0});
}

void InGameLevelGroupDisplayer_WinMenu::Describe(engine::Schema& schema) {
    IGELevelGroupDisplayer::Describe(schema);
    // This strip has no `OnActivate`, so it stays undrawn until data calls the action.
    schema.Action("Initialize", &InGameLevelGroupDisplayer_WinMenu::Initialize);
}
