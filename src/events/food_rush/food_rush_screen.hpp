#pragma once

#include "events/framework/event_screens.hpp"
#include "events/framework/milestone.hpp"

class FoodRushData;
class GameEvent;

/// The ladder. It counts up to the player's score, stops at each step reached for its reward, and clears the run
/// after the last.
class FoodRushScreen : public ScreenStep {
public:
    /// Gives data the actions `StartPlaying` and `Close`.
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnCreate() override;
    void OnFrame() override;

    /// To welcome a run without points, once a launch, and whenever a step has been reached.
    bool CanRun() const override;
    engine::Routine Run() override;

    void StartPlaying();
    /// Ignored until the count has caught up.
    void Close();

private:
    void OnShow();
    void SetDisplayedScore(float score);
    engine::Routine CountUp();

    engine::Asset<FoodRushData> data;
    float delay = 0;       // seconds
    float fillSpeed = 50;  // points a second
    Countdown countdown;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<RewardScreen> rewardScreen;
    engine::Asset<GameEvent> findAnyLevelEvent;
    /// For each step, its marker and the stretch of bar that leads to it.
    std::vector<engine::Ref<MilestoneDisplayer>> stepDisplayers;
    std::vector<engine::Ref<engine::Image>> scoreFills;

    float displayedScore = 0;
    engine::RoutineHandle counting;
};
