/*
 * Keeps the progress of a run and works out what each level gives. The amounts follow from a
 * level's index, measured against the highest level reached and the number of ordinary levels, and
 * droplets also depend on earlier losses. A win therefore pays its rewards before the base class
 * books it. The droplets of a splashing level take another path: the recorder hands them out on
 * the winning signal, and the booking then leaves them out.
 */
#include "events/water_park/water_park_data.hpp"

#include "events/water_park/leaderboard_data.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "kitchen/level/level_manager.hpp"

namespace WaterPark {
namespace {
const engine::Registration<Data, ResultRecorder> registration;
}

void Data::Describe(engine::Schema& schema) {
    LevelBasedEventData::Describe(schema);
    schema.Required("leaderboardData", leaderboardData);
    schema.Field("serializableLeaderboardRewards", serializableLeaderboardRewards);
    schema.Required("groupBallCount", groupBallCount);
    schema.Field("defaultDropletCount", defaultDropletCount);
    schema.Field("reducedDropletCount", reducedDropletCount);
    schema.Field("firstWaterSplashLevelIndex", firstWaterSplashLevelIndex);
    schema.Required("endlessLevelCount", endlessLevelCount);
}

void Data::Check(std::vector<std::string>& problems) {
    LevelBasedEventData::Check(problems);
    if (groupBallCount.empty()) problems.emplace_back("its groups give no balls");
    // LevelCount() already leaves out the endless levels, so this also ensures that the list is
    // long enough for EndlessLevels() and that its result is not empty.
    if (endlessLevelCount < 1 || LevelCount() < 1) problems.emplace_back("it needs both ordinary and endless levels");
    if (ShortestWin() <= 0) problems.emplace_back("a level of it could be won at once, with no bound on its wins");
}

void Data::ResetProgress() {
    LevelBasedEventData::ResetProgress();
    // A stored value that is added to the class belongs in one of these two lists, or it would
    // carry over into the next run.
    for (const PrefInt* count : {&ballCount, &DropletCount, &HighestLostLevelIndex, &LastResult, &UnappliedPlayerWins,
                                 &SplashDropletsLevelIndex})
        count->Delete();
    for (const PrefBool* flag : {&HasRunOnboardingTutorial, &HasRunLeaderboardTutorial, &HasRunEndlessTutorial})
        flag->Delete();
}

void Data::OnStarted() {
    leaderboardData->Start();
}

void Data::RecordWin() {
    engine::Log::Info("Recording win...");
    if (const int balls = GetBallCountForCurrentLevel(); balls > 0) {
        // The sum starts from the bounded reading, so a stored count out of range is replaced
        // here. It is made in 64 bits because an int could overflow before the clamp.
        ballCount = engine::ClampToInt(std::int64_t(BallCount()) + balls);
        HasPendingBall = true;
    }
    // Those of a splashing level were paid by RewardSplashDroplets, and would count twice here.
    if (!IsWaterSplashLevel(CurrentLevelIndex())) {
        RewardCurrentLevelDroplets();
        HasPendingDroplet = true;
    }
    ++UnappliedPlayerWins;
    // Set after the droplets are counted, since a preceding loss lowers them.
    LastResult = 1;
    LevelBasedEventData::RecordWin();
}

void Data::RecordLoss() {
    // This index only grows, so losing a replay of an earlier level does not wipe out a loss
    // further on.
    if (CurrentLevelIndex() > HighestLostLevelIndex) HighestLostLevelIndex = CurrentLevelIndex();
    LevelBasedEventData::RecordLoss();
    LastResult = -1;
}

int Data::BallCount() const {
    return std::clamp(ballCount.Get(), 0, GetDefaultBallCountForLevels(HighestLevelIndex()));
}

std::span<const engine::Ref<Level>> Data::EndlessLevels() const {
    return std::span(Levels().Levels()).last(endlessLevelCount);
}

InGameEvent::IReward* Data::GetRewardForRank(int rank) const {
    if (rank <= 0 || rank > std::ssize(serializableLeaderboardRewards)) return nullptr;
    return serializableLeaderboardRewards[rank - 1].Get();
}

int Data::GetDefaultBallCountForLevel(int levelIndex) const {
    // With counts {1, 2, 5}, group 7 is held to index 2 and gives 5. An empty list ends at index
    // 0, where at() throws; Check reports such a list.
    return groupBallCount.at(std::max(0, std::min(GetLevelGroupIndex(levelIndex), int(groupBallCount.size()) - 1)));
}

// If groups had 5 levels and the counts were {1, 2}, 12 levels would give 5 from the walk through
// the first group, then 7 * 2 at once, 19 in all.
int Data::GetDefaultBallCountForLevels(int levelCount) const {
    std::int64_t balls = 0;
    int level = 0;
    for (; level < levelCount && GetLevelGroupIndex(level) < int(groupBallCount.size()) - 1; ++level)
        balls += GetDefaultBallCountForLevel(level);
    // From the last group on every level counts the same, so a stored count of any size takes no walk through it.
    if (level < levelCount) balls += std::int64_t(levelCount - level) * GetDefaultBallCountForLevel(level);
    return engine::ClampToInt(balls);
}

int Data::GetCurrentBallCountForLevel(int levelIndex) const {
    // The level at the highest index is not won yet, so it still gives its balls. Endless levels
    // are not excluded, unlike with droplets.
    return levelIndex < HighestLevelIndex() ? 0 : GetDefaultBallCountForLevel(levelIndex);
}

int Data::GetDropletCountForLevel(int levelIndex) const {
    if (levelIndex >= LevelCount() || levelIndex < HighestLevelIndex()) return 0;
    if (levelIndex > HighestLevelIndex()) return defaultDropletCount;
    // With the defaults and level 7 as the highest, losing it leaves 9 droplets even after a win
    // on level 3. Losing only a replay of level 3 also lowers level 7 to 9, but the next win
    // brings back 15.
    return LastResult < 0 || HighestLostLevelIndex >= levelIndex ? reducedDropletCount : defaultDropletCount;
}

void Data::RewardCurrentLevelDroplets() {
    if (const int droplets = GetDropletCountForCurrentLevel(); droplets > 0) DropletCount += droplets;
}

void Data::RewardSplashDroplets() {
    // A game that is closed during the splashing game is saved with these droplets, and its level is played again.
    const int level = CurrentLevelIndex();
    if (!IsWaterSplashLevel(level) || SplashDropletsLevelIndex == level) return;
    RewardCurrentLevelDroplets();
    // No win clears this mark; the next splashing level is told apart by its different index.
    SplashDropletsLevelIndex = level;
}

float Data::ShortestWin() const {
    // Stays infinite if no level has a first stage. The endless levels are in the list too and
    // count towards the minimum.
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& level : Levels().Levels())
        if (const SubLevel* played = level->GetSubLevel(0)) shortest = std::min(shortest, played->ShortestWin());
    return shortest;
}

int Data::MostWinsBetween(engine::DateTime from, engine::DateTime to) const {
    return EventData::MostWinsBetween(from, to, ShortestWin());
}

bool Data::IsWaterSplashLevel(int levelIndex) const {
    // With the default position of 2 this is the third level of each group. It turns false once
    // the level is won, so it has to be asked before the win is booked.
    return levelIndex % LEVEL_GROUP_SIZE == firstWaterSplashLevelIndex && levelIndex >= HighestLevelIndex() &&
           levelIndex < LevelCount();
}

void ResultRecorder::OnCreate() {
    InGameEvent::ResultRecorder::OnCreate();
    LevelManager::Winning().Add(this, &ResultRecorder::OnWinning);
}

void ResultRecorder::OnWinning() {
    // The cast is to a reference, so data of another kind of event throws std::bad_cast.
    dynamic_cast<Data&>(*data).RewardSplashDroplets();
}

}  // namespace WaterPark
