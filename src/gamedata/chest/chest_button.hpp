#pragma once

#include "engine/engine.hpp"

class CurrentWorld;
class GameEvent;
class PlayerInfo;
namespace engine {
class Animator;
class Text;
}  // namespace engine

/// The chest on the map's road, with its count of key cards. It fidgets when it is ready to be opened.
class ChestButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    /// The map has recounted the key cards by then, whatever the order of the scene.
    void OnFirstFrame() override { Refresh(); }

    /// Lowers the shown count while a key card is still in the air.
    int DisplayedCountOffset() const { return displayedCountOffset; }
    void SetDisplayedCountOffset(int offset);
    void SetKeyCardsCountText();

    void AnimateOpeningChest();
    void OnChestRewardCollected();

private:
    void Refresh();

    engine::Ref<engine::Text> keyCardsCountText;
    engine::Asset<PlayerInfo> playerInfo;
    engine::Asset<CurrentWorld> currentWorld;
    engine::Ref<engine::Animator> animator;
    engine::Asset<GameEvent> openChestAnimationEvent, onChestRewardCollectedEvent;
    int displayedCountOffset = 0;
};

/// Points at a chest that is ready, unless a tutorial is pointing somewhere else.
class ChestTutorialHandController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

    void SetState();
    void Disable() { tutorialHand->SetActive(false); }

private:
    engine::Ref<engine::Object> tutorialHand;
    engine::Asset<PlayerInfo> playerInfo;
    engine::Asset<GameEvent> onChestUnlocked, onChestButtonClicked;
};
