#pragma once

#include "events/framework/event_map.hpp"

class IGERewardPopupManager;

namespace JuiceParty {

/// The number of the main level from which the next party may start, for one cleared at that newest level: three
/// levels on, or early in the next world when this one is nearly done.
int NextStartLevel(int newestLevelIndex);

/// A chain of levels in a juice bar, over when the time is up or all are won.
class Data : public InGameEvent::LevelBasedEventData {
public:
    Data() : LevelBasedEventData("juiceParty") {}

    std::string AnalyticsKey() const override { return "JuiceParty"; }
    bool IsFinished() const override { return IsTimerFinished() || CurrentLevelIndex() >= LevelCount(); }
    CurrentWorld::WorldTypeEnum WorldType() const override { return CurrentWorld::WorldTypeEnum::JuiceParty; }
    int LevelToStartAt() const override { return levelToStartAt.Exists() ? levelToStartAt.Get() : StartLevel(); }

private:
    void OnCleared() override;

    PrefInt levelToStartAt{"juiceParty_levelToStartAt"};
};

}  // namespace JuiceParty

/// Stands a gift at the end of each group that is still to be won, also where the buttons are hidden.
class LevelButtonsManager_JuiceParty : public LevelButtonsManager_IGE {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Template<IGERewardPopupManager> rewardPopupManagerPrefab;
    /// From a button that is shown to its gift.
    engine::Vec2 giftOffset{0};
};
