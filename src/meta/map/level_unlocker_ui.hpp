#pragma once

#include "engine/engine.hpp"

class GameEvent;
class LevelButtonsManager_Normal;

/// Stands the chest at the end of the open levels, and pops up those that it opens.
class LevelUnlockerUI : public engine::Component {
public:
    /// False in a world's last chunk, which ends at the gate to the next world.
    static bool HasChest();

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnFirstFrame() override { PlaceChest(); }
    void OnDeactivate() override;

    /// Opens the chest for a player who has all its key cards.
    void OpenChestIfReady() const;

private:
    void PlaceChest();
    engine::Routine UnlockLevels();

    engine::Ref<LevelButtonsManager_Normal> levelButtonsManager;
    engine::Ref<engine::Object> chestButton;
    engine::Asset<GameEvent> onCardLockFinished, onNewLevelsUnlocked;
    engine::ActionList<> openChest;
};
