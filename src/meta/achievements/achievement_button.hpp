#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Text;
}
class Achievement;
class GameEvent;

/// Opens the achievements, marks a waiting reward, and announces those that the last level has brought.
class AchievementButton : public engine::Component {
public:
    static const std::string& CurrentPopupAchievementName();

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void OnClick();

private:
    void ShowSign();
    void NewDay();
    engine::Routine Announce(std::vector<engine::Asset<Achievement>> achievements);

    engine::Asset<GameEvent> openAchievementWindowEvent, achievementUnlockedPopupEvent;
    engine::Ref<engine::Object> availableSign;
    /// Counts the days of play.
    engine::Asset<Achievement> dayAchievement;
};

/// Keeps the button away for the first few levels.
class AchievementButtonController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Ref<engine::Object> achievementButton;
};

/// A banner that names the achievement being announced. Its animation takes it away again.
class AchievementUnlockedPopup : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Text> name;
};
