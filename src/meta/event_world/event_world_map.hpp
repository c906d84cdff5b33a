#pragma once

#include "engine/data/curve.hpp"
#include "meta/map/level_button.hpp"

class GameEvent;
class LevelList;
class MapScrollRect;

/// The event world's buttons are ordinary ones that never hold a key card or a job.
using LevelButton_Event = LevelButton;

/// The buttons of the event world, whose levels are counted apart and cannot be played again once they have three
/// stars.
class LevelButtonsManager_Event : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

    const std::vector<engine::Ref<LevelButton_Event>>& LevelButtons() const { return arranger->Buttons(); }
    void UpdateLevelButtonsStates();
    void UpdateLevelButtonState(int levelIndex);
    static LevelButton_Event::State GetLevelButtonState(int levelIndex);
    void SetLevel(int levelIndex, int levelStateNumber);

private:
    void OpenFirstLevelOnce() const;
    void OnClick(int levelIndex, int levelStateNumber);

    engine::Ref<LevelButtonArranger> arranger;
    engine::Asset<LevelList> levelList;
    engine::Asset<GameEvent> onLevelButtonClicked;
    int eventWorldIndex = 0;
};

/// Opens the event world at its newest level, and after a win moves on to the next.
class ScrollManager_Event : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    void Scroll(int levelIndex, std::function<void()> onReachedDestination = {});
    engine::Object& GetLevelTransform(int levelIndex) const;
    void SetPosition(int levelIndex);
    void GoNewestLevel();

private:
    float GetPosition(int levelIndex) const;
    engine::Routine ScrollTo(int levelIndex, std::function<void()> onReachedDestination);

    engine::Ref<MapScrollRect> scrollRect;
    engine::Curve speed;
    engine::Ref<LevelButtonsManager_Event> levelButtonsManager;
    engine::Asset<GameEvent> openLevelWindowEvent;
};
