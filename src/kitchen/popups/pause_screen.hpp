#pragma once

#include "belko_assets/screens/ui_screen.hpp"
#include "kitchen/level/level_manager.hpp"

/// Asks before a level is left half played. Hiding it is the answer "no".
class ExitConfirmationScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void Describe(engine::Schema& schema) override;
    void ConfirmButtonClickedEventHandler() { LevelManager::Current().ExitScene(); }
};

/// Stops the level while it is shown. It refuses to show until the level has been played for a second.
class PauseScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void CloseButtonClickedEventHandler();
    void ExitButtonClickedEventHandler();

private:
    void OnLevelStateChanged(LevelManager::LevelState state);
    engine::Routine AllowSoon();
    void OnShow();
    void OnHide();
    void Resume() { LevelManager::Current().SetPause(false); }

    /// On this the booster toggles switch on what has been chosen.
    engine::Asset<ScriptableEvent> applyBoosterEvent;
    engine::Ref<ExitConfirmationScreen> exitConfirmationScreen;
    bool canShow = false;
};
