#pragma once

#include "engine/engine.hpp"

class GameEvent;
class LevelButtonsManager_Normal;
class ScrollManager;

/// Answers "what do I play now?": it chooses a level, scrolls there, and raises `onLevelFound` on arrival.
/// It only ever chooses an open level of the world on show.
class LevelFinder : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Goes to the chest when that is ready, else to the level of this chunk that is closest to its key card.
    bool TryFindKeyCardLevel();
    void FindKeyCardLevel() { TryFindKeyCardLevel(); }
    /// The job of the chosen level's kitchen.
    void FindExtraJobLevel();
    void FindAnyLevel();
    void FindPizzaDeliveryLevel();
    /// Its first level that lacks a star.
    void FindFirstLevelOfKitchen(int kitchenIndex);

private:
    bool IsPlayable(int levelIndex) const;
    void GoTo(int levelIndex);

    engine::Ref<LevelButtonsManager_Normal> levelButtonsManager;
    engine::Ref<ScrollManager> scrollManager;
    engine::Asset<GameEvent> onLevelFound, findKeyCardEvent, findExtraJobEvent, findAnyLevelEvent;
    engine::ActionList<> onNoJobFound;
};

class PlayButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnClick();

private:
    engine::Asset<GameEvent> findExtraJobEvent, findAnyLevelEvent;
};
