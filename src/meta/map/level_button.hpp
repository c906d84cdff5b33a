#pragma once

#include <functional>

#include "gamedata/progress/level_state.hpp"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

/// One level on a map's road.
class LevelButton : public engine::Component {
public:
    struct State {
        LevelState levelState = LevelState::Disabled;
        engine::Sprite sprite;
        bool isEnabled = false, interActable = false, isAnimating = false, keyCard = false;
    };
    using ClickHandler = std::function<void(int levelIndex, int levelState)>;

    /// All buttons share one handler. It replaces the last, and lapses with its owner.
    static void SetOnClicked(engine::Component* owner, ClickHandler handler);

    void Describe(engine::Schema& schema) override;

    int Index() const { return index; }
    const State& GetState() const { return state; }
    engine::Text& LevelNumberText() const { return *levelNumberText; }

    void UpdateUI(int levelIndex, const State& newState);
    void OnClick();
    void AnimateUnlocking();
    void OnUnlockingAnimationEnded();

    engine::Signal<> UiUpdated;

private:
    void ShowState();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Object> keyCard, newLevelEffect, extraJobEffect, extraJobStars;
    /// Shown for a level won.
    engine::Ref<engine::Object> starRow;
    /// What lights each of its stars, in the order that they light: one for each sub-level won.
    std::vector<engine::Ref<engine::Object>> stars;

    int index = 0;
    State state;
};

/// Stands a button on each point of a map's road. They are named "Level1", "Level2" and so on.
class LevelButtonArranger : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    /// Makes them when first asked.
    const std::vector<engine::Ref<LevelButton>>& Buttons();

private:
    engine::Template<LevelButton> buttonTemplate;
    std::vector<engine::Vec2> places;
    std::vector<engine::Ref<LevelButton>> buttons;
};

/// Whoever gives a map's buttons their states.
class LevelButtonsManager : public engine::Component {
public:
    virtual const std::vector<engine::Ref<LevelButton>>& LevelButtons() = 0;
};
