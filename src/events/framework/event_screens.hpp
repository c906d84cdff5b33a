#pragma once

#include "events/framework/countdown.hpp"
#include "events/framework/reward_views.hpp"
#include "foundation/sequence/sequence_step.hpp"

/// A screen that is also a step of the map's sequence: the step shows it, and lasts until it has gone.
class ScreenStep : public BelkoAssets::UiScreenSystem::UiScreenImpl, public ISequenceStep {
public:
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;
};

/// Leads from a main world into an event's own map, and ends a finished event when it is closed.
class TimeAndLevelBasedIGEScreen : public ScreenStep {
public:
    /// Gives data the actions `StartPlaying` and `Close`.
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Once a launch, for an event of which no level has been won yet.
    bool CanRun() const override;
    engine::Routine Run() override;

    void StartPlaying();
    void Close();

protected:
    /// The player has closed the screen of a finished event.
    virtual void EndEvent() { data->Clear(); }

    engine::Asset<InGameEvent::IData_TimeAndLevelBased> data;

private:
    void Refresh();

    CountdownWithButtons countdown;
};

/// Explains the event's rules as the player first comes back from its kitchen with a certain level to play.
class IGEHelpScreen : public ScreenStep {
public:
    void Describe(engine::Schema& schema) override;
    bool CanRun() const override;

protected:
    bool IsBackAtItsLevel() const;

private:
    engine::Asset<InGameEvent::IData_LevelBased> data;
    int levelIndexToShowAt = 1;
};

/// Hands out the rewards of finished level groups, in order and once each.
class IGERewardScreen : public RewardScreen, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;

    /// Whether a group is still to be paid.
    bool CanRun() const override;
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

    /// Raised as a group's reward is paid, with its event and the reward, for whoever keeps account of payments.
    static engine::Signal<const InGameEvent::IData_LevelBased&, const InGameEvent::IReward&>& Paid();

private:
    engine::Asset<InGameEvent::IData_LevelBased> data;
};
