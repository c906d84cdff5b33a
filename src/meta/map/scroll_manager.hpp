#pragma once

#include <functional>

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"

class GameEvent;
class LevelButtonsManager_Normal;
class LevelFinder;
class MapScrollRect;

/// Decides where a main world's map stands when it opens, and carries the player on to the next thing to do.
class ScrollManager : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

    /// Replaces a scroll that is under way, whose callback is then never called.
    void Scroll(int levelIndex, std::function<void()> onReachedDestination = {});
    engine::Object& GetLevelTransform(int levelIndex) const;
    float GetPosition(int levelIndex) const;
    void SetPosition(int levelIndex);
    /// At the newest level, or at the end of a world that is played through.
    void SetDefaultPosition();
    /// Where the last map stood when it was left.
    void SetPreviousPosition();

    // A running tutorial holds all three back.
    void GoNextLevel();
    void GoKeyCardLevel();
    void GoFirstLevelOfKitchen();

    bool CanRun() const override;
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

private:
    void OpenAfterKitchen();
    void OnChestUnlocked();
    void OnRestaurantUnlocked();
    /// A move that is already due is not replaced, so that the level window opens once.
    void Schedule(void (ScrollManager::*move)(), float seconds);
    engine::Routine ScrollTo(int levelIndex, std::function<void()> onReachedDestination);

    engine::Ref<MapScrollRect> scrollRect;
    engine::Curve speed, scrollTimePerDistance;
    engine::Ref<LevelButtonsManager_Normal> levelButtonsManager;
    engine::Ref<LevelFinder> levelFinder;
    engine::Asset<GameEvent> openLevelWindowEvent, onChestRewardCollected, onNewRestaurantUnlocked;
    float delay = 0.7f;  // seconds for which the step waits before it moves on

    engine::RoutineHandle scrollRoutine, scheduledMove;
};
