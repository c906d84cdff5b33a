#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class DailyTask;
class GameEvent;
class WindowController;

/// A row of the task window. Its place among its siblings is its slot.
class DailyTaskItem : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { Refresh(); }

    void Collect();
    void SwapForAd();
    void SwapForGems();

private:
    DailyTask& Task() const;
    void Swap();
    void Refresh();

    engine::Ref<engine::Image> icon, progressBar;
    /// By task type.
    std::map<std::string, engine::Sprite> icons;
    engine::Ref<engine::Object> iconTransform;
    engine::Ref<engine::Text> name, description, rewardCount, refreshGemCount, progressCount;
    engine::Ref<engine::Object> adButton, gemButton, collectButton, collectedPanel;
    engine::Asset<GameEvent> onRewardCollected;
};

/// The day's bonus, which collecting two tasks unlocks.
class TaskWindowReward : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Collect();

private:
    void Refresh();
    void UpdateTimeText();
    void NewDay();

    engine::Ref<engine::Text> leftRewardDesc, timeText;
    engine::Ref<engine::Object> collectedRewardDesc, reward, collectedReward, progress, collectButton;
    /// One is lit for each task collected.
    std::vector<engine::Ref<engine::Object>> circles;
    engine::Asset<GameEvent> openTaskRewardWindowEvent, onRewardCollected;
    engine::Ref<WindowController> windowController;
};

/// Draws the day's bonus, shows it and grants it, each time it is activated.
class TaskRewardWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardCount;
};
