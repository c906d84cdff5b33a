#pragma once

#include "belko_assets/screens/ui_screen.hpp"
#include "foundation/sequence/sequence_step.hpp"

class Chest;
class GameEvent;
class LevelUnlocker;
class PlayerInfo;
class ToastPopup;
class WindowController;
namespace engine {
class Button;
class Text;
}  // namespace engine

/// Pays the chest's gems and opens the next chunk of levels. While it is shown, the map's sequence waits.
class ChestRewardScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool CanRun() const override { return Screen().IsShown(); }
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

    /// Pays once a showing, and only for a chest whose key cards are all there.
    void ClaimButtonClickedEventHandler();

private:
    void OnShow();

    engine::Asset<Chest> chest;
    engine::Asset<PlayerInfo> playerInfo;
    engine::Asset<LevelUnlocker> levelUnlocker;
    engine::Ref<engine::Object> flyingCurrencyStartPosition;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> claimButton;
    engine::ActionList<> onClaimed;
    bool hasClaimed = false;
};

/// Tells the player how many key cards are missing; when none are, it gives way to the reward screen.
class ChestWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Has the map look for a level that still holds a key card.
    void OnClick();
    /// Tells what is inside.
    void ShowPopup();

private:
    engine::Ref<engine::Animator> animator;
    engine::Asset<Chest> chest;
    engine::Asset<PlayerInfo> playerInfo;
    engine::Ref<engine::Text> ticketCountText;
    engine::Ref<engine::Object> chestTransform;
    engine::Ref<ToastPopup> popup;
    engine::Ref<WindowController> windowController;
    engine::Asset<GameEvent> findKeyCardEvent;
    engine::Ref<ChestRewardScreen> chestRewardScreen;
};
