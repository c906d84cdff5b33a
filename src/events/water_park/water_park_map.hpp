#pragma once

#include "events/framework/event_map.hpp"

class IGERewardPopupManager;

namespace WaterPark {
class Data;
}

/// What one level is worth, on its button: its droplets, the splashing game, and its group's reward if it is the last.
class LevelButtonWaterParkDecorationManager : public engine::Component {
public:
    static LevelButtonWaterParkDecorationManager& Create(const LevelButtonWaterParkDecorationManager& original,
                                                         LevelButton& levelButton);

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override { UpdateUI(); }

    void UpdateUI();

private:
    engine::Asset<WaterPark::Data> data;
    engine::Ref<engine::Object> dropletIndicator, waterSplashIndicator;
    engine::Ref<engine::Text> dropletCountText;
    engine::Ref<IGERewardPopupManager> rewardPopupManager;
    engine::Ref<LevelButton> levelButton;
};

/// Decorates the water park's level buttons, and marks the ends of the groups that are still hidden with their rewards.
class LevelButtonsManager_WaterPark : public LevelButtonsManager_IGE {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Template<LevelButtonWaterParkDecorationManager> waterParkDecorationManagerPrefab;
    engine::Template<IGERewardPopupManager> rewardPopupManagerPrefab;
};

/// Opens the endless level whose turn it is, once all the others are won.
class EndlessLevelButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void OnClick();

private:
    engine::Asset<WaterPark::Data> data;
    engine::Term lockedToast;
    engine::Asset<GameEvent> openLevelWindowEvent;
};

/// Switches between the looks for ordinary and for endless levels, each time it is activated.
class LevelWindowWaterParkEndlessManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Asset<WaterPark::Data> data;
    std::vector<engine::Ref<engine::Object>> disableOnEndless, enableOnEndless;
};

/// A badge of the level window with something that the current level gives. It hides when that is nothing.
class LevelWindowWaterParkIndicator : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    virtual int Count(const WaterPark::Data& event) const = 0;

    engine::Asset<WaterPark::Data> data;
    engine::Ref<engine::Text> potentialScoreText;
    engine::Ref<engine::Object> content;
};

/// Balls.
class LevelWindowWaterParkLeaderboardIndicator : public LevelWindowWaterParkIndicator {
    int Count(const WaterPark::Data& event) const override;
};

/// Droplets.
class LevelWindowWaterSplashIndicator : public LevelWindowWaterParkIndicator {
    int Count(const WaterPark::Data& event) const override;
};
