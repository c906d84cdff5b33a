#pragma once

#include "events/framework/competitor_profile.hpp"

// The rivals are made up and moved on here, on the device: nothing is exchanged with a server.
namespace WaterPark {

class Data;

/// An entry of the leaderboard.
class Competitor {
public:
    /// Whether `a` ranks above `b`: by score, and the player wins a tie.
    static bool Compare(const Competitor* a, const Competitor* b);

    virtual int Score() const = 0;
    virtual CompetitorProfile Profile() const = 0;
    virtual bool IsPlayer() const { return false; }

protected:
    ~Competitor() = default;
};

class Player final : public engine::DataAsset, public Competitor {
public:
    void Describe(engine::Schema& schema) override;

    int Score() const override;
    CompetitorProfile Profile() const override { return CompetitorProfile::OfPlayer(); }
    bool IsPlayer() const override { return true; }

private:
    engine::Asset<Data> data;
};

class Rival final : public engine::DataAsset, public Competitor {
public:
    void Describe(engine::Schema& schema) override;

    /// The balls of all the levels that it has passed.
    int Score() const override;
    /// Whatever the preferences file says, no fewer than none and no more than its group's luck could have given.
    int LevelsPassed() const;
    void PassLevels(int levels) const;
    CompetitorProfile Profile() const override { return RivalProfile(KeyPrefix()).Get(); }

    int Id() const { return id; }
    /// How many levels it has passed, as stored.
    PrefInt CurrentLevelIndex() const { return PrefInt(KeyPrefix() + "CurrentLevelIndex"); }
    /// Makes a newcomer of it.
    void Reset(const UsernameGenerator& names) const;

private:
    std::string KeyPrefix() const { return fmt::format("waterParkRival{0}", id); }

    int id = 0;
    engine::Asset<Data> data;
};

/// How keen a kind of rival is.
struct RivalProgressionData {
    /// The chance of passing a level every `interval` minutes of the event.
    struct TimeStep {
        int interval = 0;
        float probability = 0;

        void Describe(engine::Schema& schema);
    };

    std::vector<TimeStep> timeSteps;
    /// The chance of passing one for each level that the player wins.
    float winStep = 0;

    void Describe(engine::Schema& schema);
    /// The levels passed after minute `appliedMinutes`, up to and including minute `elapsedMinutes`.
    int RollLevels(int appliedMinutes, int elapsedMinutes, int playerWins) const;
    /// What the luckiest of rolls would give in as many minutes and wins.
    int MostLevels(int elapsedMinutes, int playerWins) const;
};

struct RivalGroup {
    RivalProgressionData progressionData;
    std::vector<engine::Asset<Rival>> rivals;

    void Describe(engine::Schema& schema);
};

class LeaderboardData : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    /// Makes up new rivals.
    void Start();
    /// Lets the rivals catch up with the minutes and the player's wins since the last time. They stop when time is up.
    void UpdateRivalScores();

    std::vector<const Rival*> GetRivals() const;
    /// The most levels that a rival could have passed in the run so far.
    int MostLevelsOf(const Rival& rival) const;
    /// The player, and then the rivals as they are listed.
    std::vector<const Competitor*> GetCompetitors() const;
    /// From the first rank down.
    std::vector<const Competitor*> Ranking() const;
    /// Counted from 1.
    int PlayerRank() const;

    engine::Signal<> ScoresUpdated;

private:
    engine::Asset<Data> data;
    engine::Asset<Player> player;
    std::vector<RivalGroup> rivalGroups;
    engine::Asset<UsernameGenerator> usernameGenerator;
    PrefDate lastScoreUpdateDate{"waterPark_lastScoreUpdateDate"};
};

}  // namespace WaterPark
