#pragma once

#include <string>

#include "engine/engine.hpp"

namespace engine {
class TextEntry;
}
class ProfileChoice;
class ProfileScreen;

/// Opens the scene's profile screen. It hides early in the game, and where there is none.
class ProfileButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

private:
    int requiredLevel = 0;  // a level number
    engine::Ref<ProfileScreen> profileScreen;
};

/// Keeps the player's name in the text field on its object.
class UsernameEditor : public engine::Component {
public:
    void OnCreate() override;
    void OnActivate() override { ShowName(); }

private:
    void ShowName();
    void OnEndEdit(const std::string& text);
    engine::TextEntry& InputField() const;
};

/// Keeps the player's picture, or frame, in the image on its object.
class PlayerProfilePictureDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    void Refresh();

    engine::Asset<ProfileChoice> playerProfilePicture;
};
