#pragma once

#include <string>

#include "meta/profile/profile_picture.hpp"

/// The entry of a list of pictures that the player has chosen.
class ProfileChoice : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    virtual const ProfilePictureList& Choices() const = 0;
    /// Always within the list, whatever is stored.
    int Index() const;
    /// Both setters ignore what is not in the list.
    void SetIndex(int index);
    void SetValue(engine::Sprite sprite);
    engine::Sprite Value() const { return Choices().GetAt(Index())->Sprite(); }

    engine::Signal<> ValueChanged;

private:
    virtual std::string Key() const = 0;

    int defaultIndex = 0;
};

class PlayerProfilePicture : public ProfileChoice {
public:
    static PlayerProfilePicture& Instance();
    const ProfilePictureList& Choices() const override { return ProfilePictureProvider::Instance(); }

private:
    std::string Key() const override { return "profilePicture"; }
};

class PlayerFrame : public ProfileChoice {
public:
    static PlayerFrame& Instance();
    const ProfilePictureList& Choices() const override { return FrameProvider::Instance(); }

private:
    std::string Key() const override { return "frame"; }
};

class PlayerUsername : public engine::DataAsset {
public:
    static PlayerUsername& Instance();

    void Describe(engine::Schema& schema) override;

    /// Until the player has typed one, it follows the language.
    std::string Value() const;
    void SetValue(const std::string& name);

private:
    engine::Term defaultUsername;
};
