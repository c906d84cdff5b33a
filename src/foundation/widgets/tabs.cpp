/*
 * A row of tab buttons and the contents they switch between. At creation the manager numbers the
 * buttons by their place in the list and listens to their clicks, so a click carries its index
 * straight to SetTabIndex. That method updates buttons and contents together and then tells its
 * listeners.
 */
#include "foundation/widgets/tabs.hpp"

#include "engine/ui/image.hpp"

namespace {
const engine::Registration<TabButton, TabManager> registration;
}

void TabButton::Describe(engine::Schema& schema) {
    schema.Field("image", image);
    schema.Field("spriteAnimation", spriteAnimation);
    schema.Field("selectedSprite", selectedSprite);
    schema.Field("unselectedSprite", unselectedSprite);
    schema.Action("OnClick", &TabButton::OnClick);
}

void TabButton::SetSelected(bool selected) {
    isSelected = selected;
    // The image is touched only when the flag is set, so a button without the flag can do without
    // an image.
    if (spriteAnimation) image->SetSprite(selected ? selectedSprite : unselectedSprite);
}

void TabManager::Describe(engine::Schema& schema) {
    schema.Required("tabButtons", tabButtons);
    schema.Field("contents", contents);
    schema.Field("startTabIndex", startTabIndex);
    schema.Field("defaultTabIndex", defaultTabIndex);
    schema.Action("SetTabIndex", &TabManager::SetTabIndex);
}

void TabManager::OnCreate() {
    for (int i = 0; i < std::ssize(tabButtons); ++i) {
        tabButtons[i]->SetIndex(i);
        tabButtons[i]->onClick.Add(this, &TabManager::SetTabIndex);
    }
    if (startTabIndex >= 0) SetTabIndex(startTabIndex);
}

void TabManager::OnActivate() {
    if (defaultTabIndex >= 0) SetTabIndex(defaultTabIndex);
}

// Button and content are paired by position. An index that fits neither list deselects every
// button and hides every content. Choosing the current tab again still raises the signal, which
// comes last so that listeners find the new state in place.
void TabManager::SetTabIndex(int index) {
    tabIndex = index;
    for (int i = 0; i < std::ssize(tabButtons); ++i) tabButtons[i]->SetSelected(i == index);
    for (int i = 0; i < std::ssize(contents); ++i) contents[i]->SetActive(i == index);
    tabIndexChanged.Raise();
}
