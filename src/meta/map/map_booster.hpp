#pragma once

#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Booster;
class FlyingObject;
class GameEvent;
class LevelButtonsManager_Normal;

/// A locked booster in a bubble, over the level from which a tap frees it. Nothing else unlocks a booster.
class MapBooster : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void OnDialogClick();

private:
    bool IsReached() const;
    void ShowDialogState();

    engine::Asset<Booster> booster;
    engine::Ref<LevelButtonsManager_Normal> levelButtonsManager;
    engine::Ref<engine::Image> boosterImage;
    engine::Ref<engine::Text> unlockText;
    engine::Ref<engine::Object> bubble, readyEffect;
    engine::Ref<FlyingObject> flyingObject;
    engine::Asset<GameEvent> goNextTutorialEvent;
    engine::ActionList<> onUnlocked;
    bool isShowingText = false;
};
