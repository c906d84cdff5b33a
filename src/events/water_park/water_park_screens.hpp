#pragma once

#include "events/framework/event_screens.hpp"

namespace WaterPark {
class Data;
}

/// A screen of the water park's map with the time left, and a button to play while there is some.
class WaterParkLeaderboardScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;

protected:
    engine::Asset<WaterPark::Data> data;

private:
    void Refresh();

    CountdownWithButtons countdown;
};

/// Like the leaderboard's screen, with the droplets saved up in place of the rows.
class WaterSplashScreen : public WaterParkLeaderboardScreen {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Ref<engine::Text> dropletCountText;
};

/// Unlike the other events' help, it shows again to a player who has fallen back and returned to its level.
class WaterParkHelpScreen : public IGEHelpScreen {
public:
    bool CanRun() const override { return IsBackAtItsLevel(); }
};

/// The one way in which a run ends: it shows the final ranks, pays the player's, and clears the event. On the water
/// park's own map it does so as soon as time is up, and then takes the player home.
class WaterParkFinalResultScreen : public ScreenStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool CanRun() const override;
    engine::Routine Run() override;
    /// Does nothing while it is under way, or not due.
    void Begin();

private:
    engine::Routine BeginWhenTimeIsUp();
    engine::Routine Conclude();
    bool IsOnOwnMap() const;

    engine::Asset<WaterPark::Data> data;
    engine::Ref<RewardScreen> rewardScreen;
    /// Its groups are paid first.
    engine::Ref<IGERewardScreen> groupRewardScreen;
    /// Keeps taps from the map while it runs.
    engine::Ref<engine::Object> inputBlocker;
    engine::RoutineHandle concluding;
};

/// The way into the water park. Closing it when time is up brings on the final result.
class WaterParkEntryScreen : public TimeAndLevelBasedIGEScreen {
public:
    void Describe(engine::Schema& schema) override;

private:
    void EndEvent() override { finalResultScreen->Begin(); }

    engine::Ref<WaterParkFinalResultScreen> finalResultScreen;
};
