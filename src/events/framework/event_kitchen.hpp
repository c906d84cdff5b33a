#pragma once

#include "events/framework/event_data.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "kitchen/popups/lose_confirmation_screen.hpp"

class KitchenDatabase;
class Upgradable;

// What makes a kitchen an event's.
namespace InGameEvent {

/// Tells the event how its level ended. Leaving a level loses it.
class ResultRecorder : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

protected:
    engine::Asset<IData_LevelBased> data;
};

/// An event's level books no coins, stars or tasks: a win only gives its energy back.
class LevelResultManager_IGE : public LevelResultManager {
public:
    void SetResult(bool isCompleted, int rewardCoins) override;
};

/// Nothing is bought for an event's kitchen: each level starts from the base state, with the upgrades authored for it.
/// It must be created before the stations.
class UpgradeManager : public engine::Component {
public:
    struct UpgradeStep {
        /// The first level that has them, by its number within the kitchen.
        int level = 0;
        /// One that is listed twice goes up twice.
        std::vector<engine::Asset<Upgradable>> upgradables;
        engine::ActionList<> onApply;

        void Describe(engine::Schema& schema);
    };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Asset<KitchenDatabase> kitchenDatabase;
    std::vector<UpgradeStep> upgradeSteps;
};

}  // namespace InGameEvent

/// Warns that giving up falls back to the start of the group, and sells another try at this level.
class LoseConfirmationScreen_IGE : public LoseConfirmationScreenBase {
public:
    /// Gives data the action `Retry`.
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool CanShow() const override { return true; }
    int Priority() const override { return -1; }

    void Retry();

protected:
    engine::Asset<InGameEvent::IData_LevelBased> data;

private:
    /// Its "LevelNumber" becomes the group's first.
    engine::Ref<engine::Text> promptText;
    engine::Ref<engine::Text> playPriceText;
};
