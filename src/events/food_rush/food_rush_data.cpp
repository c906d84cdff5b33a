#include "events/food_rush/food_rush_data.hpp"

#include "events/food_rush/food_rush_manager.hpp"
#include "gamedata/remote/event_records.hpp"

namespace {
const engine::Registration<FoodRushData> registration;
}

void FoodRushData::Describe(engine::Schema& schema) {
    EventData::Describe(schema);
    schema.Required("remote", remote);
    schema.Required("steps", steps);
}

bool FoodRushData::IsFinished() const {
    return IsStarted() && (IsTimerFinished() || StepIndex() >= int(steps.size()));
}

int FoodRushData::TargetScore() const {
    for (const FoodRushStep& step : steps)
        if (step.requiredScore >= currentScore) return step.requiredScore;
    return steps.empty() ? currentScore.Get() : steps.back().requiredScore;
}

void FoodRushData::AddScore(int score) {
    if (IsRunning())
        currentScore += score;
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
