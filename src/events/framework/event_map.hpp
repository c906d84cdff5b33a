#pragma once

#include "engine/data/curve.hpp"
#include "events/framework/event_data.hpp"
#include "foundation/sequence/sequence_step.hpp"
#include "meta/map/level_button.hpp"

class GameEvent;
class Level;
class MapScrollRect;

/// Makes it the level that the level window shows and starts. An event plays only first stars. Null chooses none.
void ChooseEventLevel(Level* level, int levelIndex);

/// The buttons of an event's own map. Only the current level can be played, and later groups are hidden.
class LevelButtonsManager_IGE : public LevelButtonsManager {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { UpdateLevelButtonsStates(); }
    void OnActivate() override;

    const std::vector<engine::Ref<LevelButton>>& LevelButtons() override { return arranger->Buttons(); }
    void UpdateLevelButtonsStates();
    void UpdateLevelButtonState(int levelIndex);
    LevelButton::State GetLevelButtonState(int levelIndex) const;

    void OnClick(int levelIndex, int levelStateNumber);
    /// Chooses the current level for the level window; none once all are won.
    void SetLevel();

protected:
    engine::Asset<InGameEvent::IData_LevelBased> data;
    engine::Asset<GameEvent> openLevelWindowEvent;

private:
    engine::Ref<LevelButtonArranger> arranger;
    engine::Asset<KitchenLevelList> levelList;
};

/// Keeps an event's current level in view.
class ScrollManager_IGE : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override { SetPosition(); }

    void SetPosition();
    float GetPosition(int levelIndex) const;
    bool IsScrolling() const { return scrolling.IsRunning(); }
    /// A scroll that is under way is abandoned, with its `onFinished`.
    void Scroll(std::function<void()> onFinished);

private:
    engine::Routine ScrollRoutine(std::function<void()> onFinished);

    engine::Asset<InGameEvent::IData_LevelBased> data;
    engine::Ref<MapScrollRect> scrollRect;
    engine::Curve speed, scrollTimePerDistance;
    engine::Ref<LevelButtonsManager> levelButtonsManager;

    engine::RoutineHandle scrolling;
};

/// Goes to an event's current level and opens its window. As a step, it lasts until that is closed.
class LevelFinder_IGE : public engine::Component, public ISequenceStep {
public:
    /// Gives the map's Play button the action `FindLevel`.
    void Describe(engine::Schema& schema) override;

    /// Whether a level is left to play.
    bool CanRun() const override { return data->CurrentLevelIndex() < data->LevelCount(); }
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

    void FindLevel();

private:
    engine::Asset<InGameEvent::IData_LevelBased> data;
    engine::Asset<GameEvent> openLevelWindowEvent;
    engine::Ref<LevelButtonsManager_IGE> levelButtonsManager;
    engine::Ref<ScrollManager_IGE> scrollManager;
};
