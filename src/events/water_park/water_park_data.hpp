#pragma once

#include <limits>

#include "events/framework/event_kitchen.hpp"

class Level;

namespace WaterPark {

class LeaderboardData;

/// The water park: a chain of levels whose first wins give balls, which rank the player on a leaderboard, and
/// droplets, which are shot in the splashing game. Only its time ends it: after the last level come endless ones.
class Data : public InGameEvent::LevelBasedEventData {
public:
    Data() : LevelBasedEventData("waterPark") {}

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    std::string AnalyticsKey() const override { return "WaterPark"; }
    CurrentWorld::WorldTypeEnum WorldType() const override { return CurrentWorld::WorldTypeEnum::WaterPark; }
    bool IsFinished() const override { return IsTimerFinished(); }
    /// Without the endless levels.
    int LevelCount() const override { return LevelBasedEventData::LevelCount() - endlessLevelCount; }
    void RecordWin() override;
    void RecordLoss() override;

    bool IsEndless() const { return CurrentLevelIndex() >= LevelCount(); }
    std::span<const engine::Ref<Level>> EndlessLevels() const;

    WaterPark::LeaderboardData& LeaderboardData() const { return *leaderboardData; }
    /// Null for a rank that wins nothing.
    InGameEvent::IReward* GetRewardForRank(int rank) const;

    /// What a first win gives.
    int GetDefaultBallCountForLevel(int levelIndex) const;
    /// The sum of that over the first `levelCount` levels, at most what an int holds.
    int GetDefaultBallCountForLevels(int levelCount) const;
    /// What a win would give now: nothing on a replay.
    int GetCurrentBallCountForLevel(int levelIndex) const;
    int GetBallCountForCurrentLevel() const { return GetCurrentBallCountForLevel(CurrentLevelIndex()); }

    /// Fewer after a loss, and none on a replay or an endless level.
    int GetDropletCountForLevel(int levelIndex) const;
    int GetDropletCountForCurrentLevel() const { return GetDropletCountForLevel(CurrentLevelIndex()); }
    int DefaultDropletCount() const { return defaultDropletCount; }
    int ReducedDropletCount() const { return reducedDropletCount; }
    void RewardCurrentLevelDroplets();
    /// Hands out a splashing level's droplets before its game, once however often the game is closed meanwhile.
    void RewardSplashDroplets();

    /// The most levels that a player could have won between the two moments: none is won in less than the shortest
    /// of the park's levels, and all within the run's time.
    int MostWinsBetween(engine::DateTime from, engine::DateTime to) const;
    /// In seconds: the quickest first stage among the park's levels, which is the stage that they play.
    float ShortestWin() const override;

    /// Whether the splashing game follows a win of that level.
    bool IsWaterSplashLevel(int levelIndex) const;
    int FirstWaterSplashLevelIndex() const { return firstWaterSplashLevelIndex; }

    /// The leaderboard's score. Only first wins give balls, and each raises the highest level, so whatever the
    /// preferences file says, it is read within what the levels below that one give.
    int BallCount() const;
    PrefInt DropletCount{"waterPark_dropletCount"};
    PrefInt HighestLostLevelIndex{"waterPark_highestLostLevelIndex", -1};
    /// 1 after a win and -1 after a loss.
    PrefInt LastResult{"waterPark_lastResult"};
    /// The wins that the rivals have yet to answer.
    PrefInt UnappliedPlayerWins{"waterPark_unappliedPlayerWins"};
    PrefBool HasRunOnboardingTutorial{"waterPark_hasRunOnboardingTutorial"};
    PrefBool HasRunLeaderboardTutorial{"waterPark_hasRunLeaderboardTutorial"};
    PrefBool HasRunEndlessTutorial{"waterPark_hasRunEndlessTutorial"};
    /// The splashing level whose droplets have been handed out, before its win was booked.
    PrefInt SplashDropletsLevelIndex{"waterPark_splashDropletsLevelIndex", -1};

    /// Won, but not yet flown to their button on the map.
    bool HasPendingBall = false, HasPendingDroplet = false;

private:
    /// The endless levels follow the last without end, so only an int's range holds the current one.
    int LastLevelIndex() const override { return std::numeric_limits<int>::max() - 1; }
    void ResetProgress() override;
    void OnStarted() override;

    PrefInt ballCount{"waterPark_ballCount"};
    engine::Asset<WaterPark::LeaderboardData> leaderboardData;
    /// From the first rank down.
    std::vector<engine::Asset<InGameEvent::IReward>> serializableLeaderboardRewards;
    /// For each level of a group; the last entry holds for all later groups.
    std::vector<int> groupBallCount;
    int defaultDropletCount = 15, reducedDropletCount = 9;
    /// The position of the splashing game's level within each group.
    int firstWaterSplashLevelIndex = 2;
    /// That many levels at the end of the kitchen's list are the endless ones.
    int endlessLevelCount = 0;
};

/// Also hands out the droplets that are about to be shot, before the win is booked.
class ResultRecorder : public InGameEvent::ResultRecorder {
public:
    void OnCreate() override;

private:
    void OnWinning();
};

}  // namespace WaterPark
