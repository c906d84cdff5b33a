#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "events/framework/competitor_profile.hpp"

namespace PizzaDelivery {

/// Someone in the race.
class Competitor : public engine::DataAsset {
public:
    /// Within the race's range, and no higher than could have been earned in the race so far, whatever the
    /// preferences file says.
    int Score() const { return std::clamp(score->Get(), 0, mostEarned ? std::min(maxScore, mostEarned()) : maxScore); }
    void SetScore(int value);
    /// The race's last goal, which no score passes, and the most that could have been earned by now.
    void HoldScoresTo(int max, std::function<int()> mostEarnedSoFar) {
        maxScore = max;
        mostEarned = std::move(mostEarnedSoFar);
    }
    /// How far the race screen has counted.
    int LastDisplayedScore() const { return *lastDisplayedScore; }
    void SetLastDisplayedScore(int value) { lastDisplayedScore->Set(value); }

    virtual CompetitorProfile Profile() const = 0;

    engine::Signal<Competitor&, int> ScoreUpdated;

protected:
    void KeepScoresUnder(const std::string& keyPrefix);

private:
    std::optional<PrefInt> score, lastDisplayedScore;
    int maxScore = std::numeric_limits<int>::max();
    std::function<int()> mostEarned;
};

class Player : public Competitor {
public:
    Player() { KeepScoresUnder("piggyRacePlayer"); }
    CompetitorProfile Profile() const override { return CompetitorProfile::OfPlayer(); }
};

class Rival : public Competitor {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { KeepScoresUnder(KeyPrefix()); }

    int Id() const { return id; }
    CompetitorProfile Profile() const override { return RivalProfile(KeyPrefix()).Get(); }
    void Randomize(const UsernameGenerator& names) const { RivalProfile(KeyPrefix()).Randomize(names); }

private:
    std::string KeyPrefix() const;

    int id = 0;
};

/// The points of a won pizza level, by the losses before it.
class ScoreCalculator : public engine::DataAsset {
public:
    virtual int GetScore(int lossCount) const = 0;
    /// The most that one win can earn.
    virtual int MostOfAWin() const = 0;
};

class ScoreCalculator_Simple : public ScoreCalculator {
public:
    void Describe(engine::Schema& schema) override;
    /// The last entry serves every larger count.
    int GetScore(int lossCount) const override;
    int MostOfAWin() const override;

private:
    std::vector<int> scores;
};

/// A rival's chance of a win as time passes.
struct TimeStep {
    float probability = 0;
    int interval = 0;  // minutes; 0 is never
    /// Up to but not including the second.
    engine::Vec2 lossCountBeforeWinRange{0};

    void Describe(engine::Schema& schema);
    bool Admits(int minute) const { return interval != 0 && minute % interval == 0; }
    int GetRandomLossCountBeforeWin() const;
    float GetAverageLossCountBeforeWin() const { return (lossCountBeforeWinRange.x + lossCountBeforeWinRange.y) / 2; }
};

/// A rival's chance of a win whenever the player has one, after about as many losses.
struct WinStep {
    float probability = 0;
    engine::Vec2 playerLossCountMultiplierRange{1};

    void Describe(engine::Schema& schema);
    int GetRandomLossCountBeforeWin(int playerLossCount) const;
};

class RivalProgressionData : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    /// What one rival earns in the race's minutes after `appliedMinutes` up to `elapsedMinutes`, and in answer to the
    /// player's wins, each of which is given as the losses before it.
    int DrawGain(const ScoreCalculator& calculator, int appliedMinutes, int elapsedMinutes,
                 const std::vector<int>& playerWins) const;
    /// What the luckiest of draws would give in as many minutes and player's wins.
    int MostGain(const ScoreCalculator& calculator, int elapsedMinutes, int playerWins) const;

private:
    std::vector<TimeStep> timeSteps;
    WinStep winStep;
};

struct RivalGroup {
    engine::Asset<RivalProgressionData> progressionData;
    std::vector<engine::Asset<Rival>> rivals;

    void Describe(engine::Schema& schema);
};

}  // namespace PizzaDelivery
