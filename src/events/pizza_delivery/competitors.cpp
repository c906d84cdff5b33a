/*
 * Keeps the racers' scores in preferences and works out what rivals earn. `DrawGain` rolls for
 * each chance of a win, in passing minutes and in answer to the player's wins, and has a
 * calculator turn a drawn number of losses into points. `MostGain` counts the same chances as if
 * all came off at the best score, which gives a ceiling for the random result. Neither stores
 * anything: the caller adds the gain and remembers the minutes applied.
 */
#include "events/pizza_delivery/competitors.hpp"

#include <cstdlib>

namespace PizzaDelivery {

namespace {
const engine::Registration<Player, Rival, ScoreCalculator_Simple, RivalProgressionData> registration;
}

void Competitor::SetScore(int value) {
    score->Set(value);
    // Raised after saving, so a listener that reads the score finds the new one. The signal
    // carries the value as given, while `Score` clamps it.
    ScoreUpdated.Raise(*this, value);
}

// Must run before any score is read or set, as the preferences do not exist until then. A rival
// does it in `OnCreate`, since its key needs the id from data.
void Competitor::KeepScoresUnder(const std::string& keyPrefix) {
    score.emplace(keyPrefix + "Score");
    lastDisplayedScore.emplace(keyPrefix + "LastDisplayedScore");
}

void Rival::Describe(engine::Schema& schema) {
    schema.Required("id", id);
}

std::string Rival::KeyPrefix() const {
    // Ids must differ, or two rivals would share one score and profile. Id 2 keeps its score under
    // "pizzaDeliveryRival2Score".
    return fmt::format("pizzaDeliveryRival{}", id);
}

void ScoreCalculator_Simple::Describe(engine::Schema& schema) {
    schema.Required("scores", scores);
}

int ScoreCalculator_Simple::GetScore(int lossCount) const {
    // With scores 30, 20, 10, five losses give 10 and a negative count gives 30. The table needs
    // at least one entry.
    return scores.at(std::max(0, std::min(lossCount, int(scores.size()) - 1)));
}

int ScoreCalculator_Simple::MostOfAWin() const {
    return scores.empty() ? 0 : std::max(0, std::ranges::max(scores));
}

void TimeStep::Describe(engine::Schema& schema) {
    schema.Required("probability", probability);
    schema.Required("interval", interval);
    schema.Field("lossCountBeforeWinRange", lossCountBeforeWinRange);
}

int TimeStep::GetRandomLossCountBeforeWin() const {
    // Whole numbers, with the upper end left out: a range of 0 to 3 gives 0, 1 or 2.
    return engine::Random::Range(int(lossCountBeforeWinRange.x), int(lossCountBeforeWinRange.y));
}

void WinStep::Describe(engine::Schema& schema) {
    schema.Required("probability", probability);
    schema.Field("playerLossCountMultiplierRange", playerLossCountMultiplierRange);
}

int WinStep::GetRandomLossCountBeforeWin(int playerLossCount) const {
    const float multiplier = engine::Random::Range(playerLossCountMultiplierRange.x, playerLossCountMultiplierRange.y);
    // A multiplier of 1.2 on 3 losses gives 3.6, so 4. No losses stay none whatever the
    // multiplier.
    return engine::RoundToInt(multiplier * float(playerLossCount));
}

void RivalProgressionData::Describe(engine::Schema& schema) {
    schema.Field("timeSteps", timeSteps);
    schema.Field("winStep", winStep);
}

int RivalProgressionData::DrawGain(const ScoreCalculator& calculator, int appliedMinutes, int elapsedMinutes,
                                   const std::vector<int>& playerWins) const {
    int gain = 0;
    // Begins after the minutes already applied, so none is drawn twice: 10 applied and 12 elapsed
    // draws for 11 and 12. If no new minute has passed, nothing is drawn.
    for (int minute = appliedMinutes + 1; minute <= elapsedMinutes; ++minute)
        for (const TimeStep& step : timeSteps)
            if (engine::Random::Value() < step.probability && step.Admits(minute))
                gain += calculator.GetScore(step.GetRandomLossCountBeforeWin());
    // Each win gives one chance, so pass a win only once.
    for (const int losses : playerWins)
        if (engine::Random::Value() < winStep.probability)
            gain += calculator.GetScore(winStep.GetRandomLossCountBeforeWin(losses));
    return gain;
}

int RivalProgressionData::MostGain(const ScoreCalculator& calculator, int elapsedMinutes, int playerWins) const {
    // Wide enough that the product below cannot overflow before it is clamped.
    std::int64_t draws = 0;
    // Counts the minutes that `Admits` lets through: an interval of 25 fits twice into 60, at 25
    // and 50. The sign is dropped because a negative interval admits the same minutes.
    for (const TimeStep& step : timeSteps)
        if (step.interval != 0 && step.probability > 0) draws += std::max(elapsedMinutes, 0) / std::abs(step.interval);
    if (winStep.probability > 0) draws += std::max(playerWins, 0);
    return engine::ClampToInt(draws * calculator.MostOfAWin());
}

void RivalGroup::Describe(engine::Schema& schema) {
    schema.Required("progressionData", progressionData);
    schema.Required("rivals", rivals);
}

}  // namespace PizzaDelivery
