#include "events/water_park/leaderboard_data.hpp"

#include <cstdlib>
#include <set>

#include "events/water_park/water_park_data.hpp"
#include "foundation/names/username_generator.hpp"
#include "foundation/time/game_clock.hpp"

using engine::DateTime;
using engine::Random;

namespace WaterPark {
namespace {

const engine::Registration<Player, Rival, LeaderboardData> registration;
}  // namespace

bool Competitor::Compare(const Competitor* a, const Competitor* b) {
    return std::pair(a->Score(), a->IsPlayer()) > std::pair(b->Score(), b->IsPlayer());
}

void Player::Describe(engine::Schema& schema) {
    schema.Required("data", data);
}

int Player::Score() const {
    return data->BallCount();
}

void Rival::Describe(engine::Schema& schema) {
    schema.Required("id", id);
    schema.Required("data", data);
}

int Rival::Score() const {
    return data->GetDefaultBallCountForLevels(LevelsPassed());
}

int Rival::LevelsPassed() const {
    return std::clamp(CurrentLevelIndex().Get(), 0, data->LeaderboardData().MostLevelsOf(*this));
}

void Rival::PassLevels(int levels) const {
    // From what is read, so that a damaged count neither holds the rival back for good nor carries it away.
    CurrentLevelIndex() = engine::AddSaturated(LevelsPassed(), levels);
}

void Rival::Reset(const UsernameGenerator& names) const {
    RivalProfile(KeyPrefix()).Randomize(names);
    CurrentLevelIndex() = 0;
}

void RivalProgressionData::TimeStep::Describe(engine::Schema& schema) {
    schema.Required("interval", interval);
    schema.Required("probability", probability);
}

void RivalProgressionData::Describe(engine::Schema& schema) {
    schema.Field("timeSteps", timeSteps);
    schema.Field("winStep", winStep);
}

int RivalProgressionData::RollLevels(int appliedMinutes, int elapsedMinutes, int playerWins) const {
    int levels = 0;
    for (int minute = appliedMinutes + 1; minute <= elapsedMinutes; ++minute)
        for (const TimeStep& step : timeSteps) {
            // Every step draws on every minute, whether it may count then or not, so that a change to one interval
            // leaves the luck of the other steps and rivals as it was.
            const bool isLucky = Random::Value() < step.probability;
            levels += isLucky && step.interval != 0 && minute % step.interval == 0;
        }
    for (int win = 0; win < playerWins; ++win) levels += Random::Value() < winStep;
    return levels;
}

int RivalProgressionData::MostLevels(int elapsedMinutes, int playerWins) const {
    std::int64_t levels = 0;
    for (const TimeStep& step : timeSteps)
        if (step.interval != 0 && step.probability > 0) levels += std::max(elapsedMinutes, 0) / std::abs(step.interval);
    if (winStep > 0) levels += std::max(playerWins, 0);
    return engine::ClampToInt(levels);
}

void RivalGroup::Describe(engine::Schema& schema) {
    schema.Required("progressionData", progressionData);
    schema.Required("rivals", rivals);
}

void LeaderboardData::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("player", player);
    schema.Field("rivalGroups", rivalGroups);
    schema.Required("usernameGenerator", usernameGenerator);
}

void LeaderboardData::Check(std::vector<std::string>& problems) {
    std::set<int> ids;
    for (const Rival* rival : GetRivals())
        if (!ids.insert(rival->Id()).second) problems.push_back(fmt::format("two rivals have the id {}", rival->Id()));
}

void LeaderboardData::Start() {
    for (const Rival* rival : GetRivals()) rival->Reset(*usernameGenerator);
    lastScoreUpdateDate = DateTime::Now();
}

void LeaderboardData::UpdateRivalScores() {
    const DateTime now = DateTime::Now();
    if (!IsPlayedMoment(lastScoreUpdateDate)) lastScoreUpdateDate = now;
    const DateTime lastUpdate = lastScoreUpdateDate;
    if (now <= lastUpdate) return;

    const int applied = data->MinutesRunAt(lastUpdate), elapsed = data->MinutesRunAt(now);
    // Every level is begun from the park's map, which shows the board, so more wins than fit in the time since then
    // are a damaged count, which must not cost the whole count's draws nor carry the rivals out of reach.
    const int possible = data->MostWinsBetween(lastUpdate, now), stored = data->UnappliedPlayerWins;
    if (stored > possible)
        engine::Log::Warning("{} wins since the board was seen are too many; {} are kept", stored, possible);
    const int wins = std::clamp(stored, 0, possible);
    for (const RivalGroup& group : rivalGroups)
        for (const auto& rival : group.rivals)
            rival->PassLevels(group.progressionData.RollLevels(applied, elapsed, wins));

    data->UnappliedPlayerWins = 0;
    lastScoreUpdateDate = now;
    ScoresUpdated.Raise();
}

std::vector<const Rival*> LeaderboardData::GetRivals() const {
    std::vector<const Rival*> rivals;
    for (const RivalGroup& group : rivalGroups)
        for (const auto& rival : group.rivals) rivals.push_back(&*rival);
    return rivals;
}

int LeaderboardData::MostLevelsOf(const Rival& rival) const {
    const DateTime now = DateTime::Now();
    for (const RivalGroup& group : rivalGroups)
        for (const auto& member : group.rivals)
            if (&*member == &rival)
                // Its minutes are counted as they are answered, on the local clock, which a journey east moves on.
                return group.progressionData.MostLevels(
                    std::max(data->MinutesRunAt(now), int(data->SecondsRunSoFar() / 60)),
                    data->MostWinsSoFar(data->ShortestWin()));
    return 0;
}

std::vector<const Competitor*> LeaderboardData::GetCompetitors() const {
    std::vector<const Competitor*> competitors{&*player};
    for (const Rival* rival : GetRivals()) competitors.push_back(rival);
    return competitors;
}

std::vector<const Competitor*> LeaderboardData::Ranking() const {
    auto ranking = GetCompetitors();
    std::ranges::sort(ranking, Competitor::Compare);
    return ranking;
}

int LeaderboardData::PlayerRank() const {
    const auto ranking = Ranking();
    return 1 + int(std::ranges::find_if(ranking, &Competitor::IsPlayer) - ranking.begin());
}

}  // namespace WaterPark
