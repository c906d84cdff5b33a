/*
 * Ties scene objects to the player's profile: a button shows the profile screen, a text field
 * edits the name, and an image follows a stored choice. The button and the field look at the
 * current state on each activation, while the image waits for ValueChanged.
 */
#include "meta/profile/profile_widgets.hpp"

#include "engine/text/text_entry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/profile/player_profile.hpp"
#include "meta/profile/profile_screen.hpp"

namespace {
const engine::Registration<ProfileButton, UsernameEditor, PlayerProfilePictureDisplayer> registration;
}

void ProfileButton::Describe(engine::Schema& schema) {
    schema.Field("requiredLevel", requiredLevel);
}

void ProfileButton::OnCreate() {
    // The click handler uses this reference without testing it, and relies on OnActivate to hide
    // the button when no screen was found.
    profileScreen = engine::FindFirst<ProfileScreen>();
    Owner().Require<engine::Button>().onClick.Add(this, [this] {
        if (!MapTutorialState::Current().isRunning) profileScreen->Screen().Show();
    });
}

void ProfileButton::OnActivate() {
    // With requiredLevel 5, index 3 is level 4 and hides the button, while index 4 leaves it
    // shown.
    if (PlayerInfo::LevelIndex() + 1 < requiredLevel || !profileScreen) Owner().SetActive(false);
}

void UsernameEditor::OnCreate() {
    InputField().onEndEdit.Add(this, &UsernameEditor::OnEndEdit);
}

void UsernameEditor::ShowName() {
    InputField().SetValue(PlayerUsername::Instance().Value());
}

void UsernameEditor::OnEndEdit(const std::string& text) {
    // An empty entry is not stored. ShowName runs either way, so the field then returns to the
    // current name.
    if (!text.empty()) PlayerUsername::Instance().SetValue(text);
    ShowName();
}

engine::TextEntry& UsernameEditor::InputField() const {
    return Owner().Require<engine::TextEntry>();
}

void PlayerProfilePictureDisplayer::Describe(engine::Schema& schema) {
    schema.Required("playerProfilePicture", playerProfilePicture);
}

void PlayerProfilePictureDisplayer::OnCreate() {
    playerProfilePicture->ValueChanged.Add(this, &PlayerProfilePictureDisplayer::Refresh);
    // The signal reports later changes, so the first picture has to be set here.
    Refresh();
}

void PlayerProfilePictureDisplayer::Refresh() {
    Owner().Require<engine::Image>().SetSprite(playerProfilePicture->Value());
}
