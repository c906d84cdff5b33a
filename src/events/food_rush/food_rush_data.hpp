#pragma once

#include <algorithm>

#include "events/framework/event_data.hpp"
#include "events/framework/milestone.hpp"
#include "kitchen/popups/event_stakes.hpp"

class FoodRush_Remote;
class LevelList;

using FoodRushStep = Milestone;

/// A ladder of rewards, climbed with a point for each dish served in a level that is won.
class FoodRushData : public InGameEvent::EventData, public IFoodRushStake {
public:
    FoodRushData() : EventData("weeklyEvent") {}

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    std::string AnalyticsKey() const override { return "FoodRush"; }
    bool IsFinished() const override;

    const std::vector<FoodRushStep>& Steps() const { return steps; }
    /// The next step to be paid. There is none once all have been.
    const FoodRushStep& CurrentStep() const { return steps.at(StepIndex()); }
    bool HasReachedCurrentStep() const { return IsRunning() && Score() >= CurrentStep().requiredScore; }
    /// The points of this run. Play only adds those of its wins, so whatever the preferences file says, it is read no
    /// lower than none and no higher than the wins that fit in the run so far could have earned.
    int Score() const;
    /// The first step's score that has not been passed, else the last's.
    int TargetScore() const;

    void AddScore(int score);
    /// One step, and only if it has been reached.
    void GoToNextStep();

    bool IsFoodRushRunning() const override { return IsRunning(); }
    int PendingScore() const override;

    PrefInt currentStepIndex{"weeklyEvent_currentStepIndex"};
    /// How far the progress screen has counted.
    PrefFloat lastDisplayedScore{"foodRush_lastDisplayedScore"};

private:
    /// The stored index, kept to the ladder whatever the preferences file says.
    int StepIndex() const { return std::clamp(currentStepIndex.Get(), 0, int(steps.size())); }
    const EventSchedule& Schedule() const override;
    void ResetProgress() override;

    std::vector<FoodRushStep> steps;
    engine::Asset<FoodRush_Remote> remote;
    /// The main worlds, in which the points are earned. Loaded only by the content check, which holds the two figures
    /// below to them.
    std::vector<engine::AssetReference<LevelList>> worlds;
    /// In seconds: no stage of the worlds is won sooner.
    float shortestWin = 0;
    /// No win serves more dishes.
    int mostPointsAWin = 0;
    PrefInt currentScore{"weeklyEvent_currentScore"};
};
