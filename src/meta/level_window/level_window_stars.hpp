#pragma once

#include "engine/engine.hpp"

namespace engine {
class Image;
}

/// One sub-level: its star, and what winning it gives.
class LevelWindow_Star : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void UpdateUI(engine::Sprite starSprite, engine::Sprite rewardSprite, bool isCurrent);

private:
    engine::Ref<engine::Image> starImage, rewardIcon;
    engine::Ref<engine::Object> rewardGroup, isCurrentIndicator;
};

/// The level window's row of stars, which an extra job does without.
class LevelWindow_StarsManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    void OnEnabled();
    engine::Sprite RewardOf(int subLevelIndex) const;

    engine::Ref<engine::Object> row;
    std::vector<engine::Ref<LevelWindow_Star>> stars;
    /// The links between the stars.
    std::vector<engine::Ref<engine::Image>> filleds;
    engine::Sprite golden, gray, keyCard, gem;
};
