#pragma once

#include "engine/engine.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class DailyTask;
class GameEvent;

/// Opens the day's tasks, marks them while they are unseen or uncollected, and deals new ones each day.
class DailyTaskButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void OnClick();

private:
    void NewDay();
    void ShowSigns();

    engine::Ref<engine::Object> availableSign, collectSign;
    engine::Asset<GameEvent> onRewardCollected, openTaskWindowEvent;
};

/// A banner whose bar fills by what the last level has added to a task.
class DailyTaskPopup : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void ShowPopup(int index);
    void OnAnimationEnded() { Owner().SetActive(false); }

private:
    engine::Routine Fill(int from, int to, int target);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> taskDesc, progressText;
    engine::Ref<engine::Image> progressBar;
};

/// Brings daily tasks to the map once the player is far enough, and shows those that have advanced.
class DailyTaskController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine ShowProgress();

    engine::Ref<engine::Object> taskButton;
    engine::Ref<DailyTaskPopup> taskPopup;
};
