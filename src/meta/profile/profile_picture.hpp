#pragma once

#include <string>
#include <vector>

#include "belko_assets/values/scriptable_value.hpp"
#include "engine/engine.hpp"
#include "engine/text/localization.hpp"
#include "gamedata/rewards/reward.hpp"

class Achievement;

/// A portrait, or a frame for one.
class ProfilePicture : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    engine::Sprite Sprite() const { return sprite; }
    virtual bool IsUnlocked() const = 0;
    /// Tells the player how it is earned.
    virtual std::string Source() const = 0;

private:
    engine::Sprite sprite;
};

class ProfilePicture_LevelBased : public ProfilePicture {
public:
    void Describe(engine::Schema& schema) override;
    bool IsUnlocked() const override;
    std::string Source() const override;

private:
    int requiredLevel = 0;  // a level number
    engine::Term source_zero{"Profile/SourceFree"}, source_onePlus{"Profile/SourceLevel"};
};

/// Earned with an achievement's last star.
class ProfilePicture_AchievementBased : public ProfilePicture {
public:
    void Describe(engine::Schema& schema) override;
    bool IsUnlocked() const override;
    std::string Source() const override;

private:
    engine::Asset<Achievement> achievement;
};

/// Won in an event.
class ProfilePicture_Unlockable : public ProfilePicture, public InGameEvent::IReward, public InGameEvent::IRewardItem {
public:
    void Describe(engine::Schema& schema) override;
    bool IsUnlocked() const override;
    std::string Source() const override { return source.Translate(); }

    const std::string& Key() const { return key; }
    void Unlock();

    std::vector<IRewardItem*> GetRewardItems() override { return {this}; }
    engine::Sprite Icon() const override { return Sprite(); }
    std::string Label() const override { return {}; }
    void Apply(engine::Vec2) override { Unlock(); }

private:
    std::string key;
    engine::Term source;
};

using ProfilePictureList = BelkoAssets::ScriptableValue::ScriptableValueList<engine::Asset<ProfilePicture>>;

/// The player and the events' rivals all choose from these two lists. Choices are stored by index.
class ProfilePictureProvider : public ProfilePictureList {
public:
    static ProfilePictureProvider& Instance();
};

class FrameProvider : public ProfilePictureList {
public:
    static FrameProvider& Instance();
};
