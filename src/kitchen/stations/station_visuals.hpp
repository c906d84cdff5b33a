#pragma once

#include "engine/engine.hpp"

namespace engine {
class Image;
}
class PooledComponent;
class Upgradable;

/// Gives its object's image the picture of an item's upgrade state.
class UpgradableSpriteDisplayer : public engine::Component {
public:
    enum class OnIsLocked { doNothing, disableImage, disableSceneObject };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override { UpdateSprite(); }
    void OnFirstFrame() override;

    void UpdateSprite();
    engine::Sprite GetSprite() const;

private:
    engine::Asset<Upgradable> correspondingUpgradable;
    OnIsLocked onIsLocked = OnIsLocked::doNothing;
    /// The base state's first.
    std::vector<engine::Sprite> sprites;
};

/// Runs the actions that belong to an item's upgrade state, or to its being locked.
class UpgradableActionInvoker : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    engine::Asset<Upgradable> correspondingUpgradable;
    engine::ActionList<> onIsLocked;
    /// The base state's first.
    std::vector<engine::ActionList<>> onUpgradeState;
};

/// Anchors `target`, a child of the image's object, on the pivot of the picture as it is drawn.
void PinToSpritePivot(const engine::Image& image, engine::Object& target);

class ObjectToSpritePivotSetter : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Object> target;
};

/// Makes the pools' first copies while the scene loads, rather than in the middle of play.
class PoolInitializer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    std::vector<engine::Template<PooledComponent>> poolTemplates;
};

/// Plays a clip of the object's animation, if it has one.
void PlayClip(engine::Object& object, std::string_view clipName);
