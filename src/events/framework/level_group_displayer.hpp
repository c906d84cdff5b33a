#pragma once

#include "events/framework/event_data.hpp"

class LevelButton;

namespace engine {
class Image;
}

/// A strip of level buttons that shows the player's place within the current group.
class IGELevelGroupDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

protected:
    /// `levelsAhead` shows that many more levels as passed than the event has booked.
    void ShowCurrentGroup(int levelsAhead = 0);

    engine::Asset<InGameEvent::IData_LevelBased> data;
    std::vector<engine::Ref<LevelButton>> levelButtons;

private:
    engine::Template<LevelButton> levelButtonPrefab;
    engine::Ref<engine::Object> levelButtonParent;
    engine::Ref<engine::Image> fill;
};

class IGELevelGroupDisplayer_LevelWindow : public IGELevelGroupDisplayer {
public:
    void OnActivate() override { ShowCurrentGroup(); }
};

/// Also marks the level from which the player would fall back.
class IGELevelGroupDisplayer_LoseConfirmationScreen : public IGELevelGroupDisplayer {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Object> arrow;
};

/// Shows the level being played as passed.
class InGameLevelGroupDisplayer_WinMenu : public IGELevelGroupDisplayer {
public:
    void Describe(engine::Schema& schema) override;
    /// Must come before the win is booked, or the strip would be a level ahead.
    void Initialize() { ShowCurrentGroup(1); }
};
