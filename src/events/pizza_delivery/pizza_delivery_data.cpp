#include "events/pizza_delivery/pizza_delivery_data.hpp"

#include <limits>
#include <set>

#include "belko_assets/storage/preference_codec.hpp"
#include "events/framework/worlds_pace.hpp"
#include "foundation/names/username_generator.hpp"
#include "foundation/time/game_clock.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/event_records.hpp"

namespace PizzaDelivery {

namespace {
const engine::Registration<Data> registration;
}

void Data::Describe(engine::Schema& schema) {
    EventData::Describe(schema);
    schema.Required("remote", remote);
    schema.Required("goals", goals);
    schema.Required("scoreCalculator", scoreCalculator);
    schema.Required("usernameGenerator", usernameGenerator);
    schema.Required("player", player);
    schema.Required("rivalGroups", rivalGroups);
    schema.Required("worlds", worlds);
    schema.Required("shortestWin", shortestWin);
}

void Data::Check(std::vector<std::string>& problems) {
    Milestone::CheckTrack(goals, problems);
    std::set<int> ids;
    for (const Rival* rival : GetRivals())
        if (!ids.insert(rival->Id()).second) problems.push_back(fmt::format("two rivals have the id {}", rival->Id()));
    // Reading every world's levels takes longer than a frame, so the game trusts the authored figure and the check
    // holds it to the worlds.
    const float quickest = WorldsPace::Of(worlds).shortestWin;
    if (shortestWin <= 0 || shortestWin > quickest)
        problems.push_back(
            fmt::format("its shortest win, {} s, must lie above 0 and within the quickest stage of its "
                        "worlds, {} s",
                        shortestWin, quickest));
}

void Data::OnCreate() {
    EventData::OnCreate();
    if (goals.empty()) return;
    // A score is read within what its wins, or the rival's luck, could have earned since the race began.
    player->HoldScoresTo(MaxRequiredScore(), [this] {
        return engine::ClampToInt(std::int64_t(MostWinsSoFar(shortestWin)) * scoreCalculator->MostOfAWin());
    });
    // The rivals' minutes are counted as they are answered, on the local clock, which a journey east moves on.
    for (const RivalGroup& group : rivalGroups)
        for (auto& rival : group.rivals)
            rival->HoldScoresTo(MaxRequiredScore(), [this, &group] {
                const int minutes = std::max(MinutesRunAt(engine::DateTime::Now()), int(SecondsRunSoFar() / 60));
                return group.progressionData->MostGain(*scoreCalculator, minutes, MostWinsSoFar(shortestWin));
            });
}

const Competitor* Data::Winner() const {
    if (!IsStarted()) return nullptr;
    if (player->Score() >= MaxRequiredScore()) return player.Get();
    for (const RivalGroup& group : rivalGroups)
        for (auto& rival : group.rivals)
            if (rival->Score() >= MaxRequiredScore()) return rival.Get();
    return nullptr;
}

const Goal* Data::HighestGoalAt(int score) const {
    const Goal* highest = nullptr;
    for (const Goal& goal : goals)
        if (goal.requiredScore <= score) highest = &goal;
    return highest;
}

std::vector<Rival*> Data::GetRivals() const {
    std::vector<Rival*> rivals;
    for (const RivalGroup& group : rivalGroups)
        for (auto& rival : group.rivals) rivals.push_back(&*rival);
    return rivals;
}

std::vector<Competitor*> Data::GetCompetitors() const {
    std::vector<Competitor*> competitors{&*player};
    for (Rival* rival : GetRivals()) competitors.push_back(rival);
    return competitors;
}

bool Data::IsPizzaDeliveryLevel(int levelIndex) const {
    return levelIndex == PlayerInfo::LevelIndex() && IsRunning() && levelIndex % 2 == (useEvenLevels ? 0 : 1) &&
           LevelStateManager::GetState(levelIndex) == LevelState::NewLevel;
}

bool Data::IsDeliveryAtStake() const {
    return LoadingManager::CurrentScene() == GameScene::Kitchen &&
           IsPizzaDeliveryLevel(CurrentLevelHolder::LevelIndex());
}

void Data::RecordPlayerWin() {
    AddScore(*player, ScoreOfWin());
    std::vector<int> wins = UnappliedPlayerWins(MostWinsBetween(Timer().StartTime(), Timer().FinishTime()));
    wins.push_back(currentPlayerLossCount);
    unappliedPlayerWins = wins;
    currentPlayerLossCount = 0;
    // The win that takes the player to the finish is answered too, so that a rival may draw level.
    AnswerRivals();
}

void Data::UpdateRivalScores() {
    // Once the player has won, the rivals stop where they stand.
    if (player->Score() < MaxRequiredScore()) AnswerRivals();
}

void Data::AnswerRivals() {
    const engine::DateTime now = engine::DateTime::Now();
    if (!IsPlayedMoment(lastScoreUpdateDate)) lastScoreUpdateDate = now;
    if (now <= lastScoreUpdateDate.Get()) return;

    const int applied = MinutesRunAt(lastScoreUpdateDate), elapsed = MinutesRunAt(now);
    // Every win is answered as it is recorded. More wins than fit in the time since the rivals last answered are a
    // damaged list, which must not cost a draw for each entry nor carry the rivals to the end: the latest that fit
    // are kept.
    const std::vector<int> wins = UnappliedPlayerWins(MostWinsBetween(lastScoreUpdateDate, now));
    for (const RivalGroup& group : rivalGroups)
        for (auto& rival : group.rivals)
            AddScore(*rival, group.progressionData->DrawGain(*scoreCalculator, applied, elapsed, wins));
    unappliedPlayerWins.Set({});
    lastScoreUpdateDate = now;
}

std::vector<int> Data::UnappliedPlayerWins(int most) const {
    auto [wins, size] = PreferenceCodec::GetIntArrayTail(unappliedPlayerWins.Key(), std::size_t(std::max(most, 0)));
    if (size > wins.size())
        engine::Log::Warning("{} wins for the rivals to answer are too many; {} are kept", size, wins.size());
    return wins;
}

int Data::MostWinsBetween(engine::DateTime from, engine::DateTime to) const {
    return EventData::MostWinsBetween(from, to, shortestWin);
}

const EventSchedule& Data::Schedule() const {
    return remote->Data();
}

void Data::ResetProgress() {
    for (Competitor* competitor : GetCompetitors()) {
        competitor->SetScore(0);
        competitor->SetLastDisplayedScore(0);
    }
    for (const Rival* rival : GetRivals()) rival->Randomize(*usernameGenerator);
    lastScoreUpdateDate = engine::DateTime::Now();
    unappliedPlayerWins.Set({});
    currentPlayerLossCount = 0;
    useEvenLevels = PlayerInfo::LevelIndex() == -1;
}

void Data::OnStarted() {
    auto* buttons = engine::FindFirst<LevelButtonsManager_Normal>();
    const int newest = PlayerInfo::LevelIndex();
    // In another world, the button in that place stands for another level.
    if (buttons && buttons->IsInWorld(newest)) buttons->UpdateLevelButtonState(newest);
}

void Data::AddScore(Competitor& competitor, int gain) const {
    competitor.SetScore(std::clamp(engine::AddSaturated(competitor.Score(), gain), 0, MaxRequiredScore()));
}

}  // namespace PizzaDelivery
