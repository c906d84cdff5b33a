/*
 * Keeps a run's score and its place on the ladder in stored preferences, and bounds both as they
 * are read. Points come in through AddScore, GoToNextStep moves the ladder on, and ResetProgress
 * wipes it all for a new start. Points still in play are asked of the manager.
 */
#include "events/food_rush/food_rush_data.hpp"

#include "events/food_rush/food_rush_manager.hpp"
#include "events/framework/worlds_pace.hpp"
#include "gamedata/remote/event_records.hpp"

namespace {
const engine::Registration<FoodRushData> registration;
}

void FoodRushData::Describe(engine::Schema& schema) {
    EventData::Describe(schema);
    schema.Required("remote", remote);
    schema.Required("steps", steps);
    schema.Required("worlds", worlds);
    schema.Required("shortestWin", shortestWin);
    schema.Required("mostPointsAWin", mostPointsAWin);
}

void FoodRushData::Check(std::vector<std::string>& problems) {
    Milestone::CheckTrack(steps, problems);
    const WorldsPace pace = WorldsPace::Of(worlds);
    // Score caps the points by these two figures, so too long a shortest win or too few points a
    // win would cut what was fairly earned.
    if (shortestWin <= 0 || shortestWin > pace.shortestWin)
        problems.push_back(
            fmt::format("its shortest win, {} s, must lie above 0 and within the quickest stage of its worlds, {} s",
                        shortestWin, pace.shortestWin));
    if (mostPointsAWin < pace.mostDishes)
        problems.push_back(
            fmt::format("its most points a win, {}, must be at least the {} dishes that a stage of its "
                        "worlds may serve",
                        mostPointsAWin, pace.mostDishes));
}

int FoodRushData::Score() const {
    // With a shortest win of 30 s and 10 points a win, 95 s of run allow 3 wins and so 30 points.
    // The product needs 64 bits, as it can exceed an int.
    const std::int64_t most = std::int64_t(MostWinsSoFar(shortestWin)) * mostPointsAWin;
    return std::clamp(currentScore.Get(), 0, engine::ClampToInt(most));
}

bool FoodRushData::IsFinished() const {
    return IsStarted() && (IsTimerFinished() || StepIndex() >= int(steps.size()));
}

int FoodRushData::TargetScore() const {
    // A score equal to a step's still aims at that step: with steps at 10 and 30, 10 points give
    // 10 and 11 give 30.
    for (const FoodRushStep& step : steps)
        if (step.requiredScore >= Score()) return step.requiredScore;
    return steps.empty() ? Score() : steps.back().requiredScore;
}

void FoodRushData::AddScore(int score) {
    if (IsRunning())
        currentScore = engine::AddSaturated(Score(), score);
    else
        engine::Log::Error("You are attempting to add score when event is not running! Not allowed.");
}

void FoodRushData::GoToNextStep() {
    if (HasReachedCurrentStep()) currentStepIndex = StepIndex() + 1;
}

int FoodRushData::PendingScore() const {
    const FoodRushManager* manager = FoodRushManager::Instance();
    return manager ? manager->PendingScore() : 0;
}

const EventSchedule& FoodRushData::Schedule() const {
    return remote->Data();
}

void FoodRushData::ResetProgress() {
    currentStepIndex = 0;
    currentScore = 0;
    lastDisplayedScore.Delete();
}
