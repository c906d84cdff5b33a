#pragma once

#include "events/framework/event_data.hpp"
#include "events/framework/milestone.hpp"
#include "events/pizza_delivery/competitors.hpp"
#include "kitchen/popups/event_stakes.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"

class LevelList;
class PizzaDelivery_Remote;

namespace PizzaDelivery {

using Goal = Milestone;

/// A race against simulated rivals, in which every second new level earns points. It is over when the time is up or
/// someone has reached the last goal.
class Data : public InGameEvent::EventData, public IPizzaDeliveryLevels, public IPizzaDeliveryStake {
public:
    Data() : EventData("pizzaDelivery") {}

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnCreate() override;

    std::string AnalyticsKey() const override { return "PizzaDelivery"; }
    bool IsFinished() const override { return IsTimerFinished() || Winner(); }
    /// Null while nobody has reached the last goal. The player wins ties.
    const Competitor* Winner() const;

    const std::vector<Goal>& Goals() const { return goals; }
    int MaxRequiredScore() const { return goals.at(goals.size() - 1).requiredScore; }
    /// The highest goal within a score, or null.
    const Goal* HighestGoalAt(int score) const;

    PizzaDelivery::Player& Player() const { return *player; }
    std::vector<Rival*> GetRivals() const;
    /// The player comes first.
    std::vector<Competitor*> GetCompetitors() const;

    /// Only the next new level can be one.
    bool IsPizzaDeliveryLevel(int levelIndex) const override;
    bool IsDeliveryAtStake() const override;
    int ScoreOfWin() const override { return scoreCalculator->GetScore(currentPlayerLossCount); }

    void RecordPlayerWin();
    void RecordPlayerLoss() { ++currentPlayerLossCount; }
    /// Plays the rivals through the minutes and the player's wins that they have not had yet.
    void UpdateRivalScores();
    /// The most of the race's levels that a player could have won between the two moments: none is won in less than
    /// the shortest of the main worlds' stages, and all within the run's time.
    int MostWinsBetween(engine::DateTime from, engine::DateTime to) const;

private:
    const EventSchedule& Schedule() const override;
    void ResetProgress() override;
    void OnStarted() override;
    void AddScore(Competitor& competitor, int gain) const;
    /// `UpdateRivalScores`, whoever has won.
    void AnswerRivals();
    /// The latest, no more than `most` of them.
    std::vector<int> UnappliedPlayerWins(int most) const;

    std::vector<Goal> goals;
    engine::Asset<PizzaDelivery_Remote> remote;
    engine::Asset<ScoreCalculator> scoreCalculator;
    engine::Asset<UsernameGenerator> usernameGenerator;
    engine::Asset<PizzaDelivery::Player> player;
    std::vector<RivalGroup> rivalGroups;
    /// The main worlds, on whose new levels the race is run. Loaded only by the content check, which holds
    /// `shortestWin` to them.
    std::vector<engine::AssetReference<LevelList>> worlds;
    /// In seconds: no stage of the worlds is won sooner.
    float shortestWin = 0;

    PrefDate lastScoreUpdateDate{"pizzaDelivery_lastScoreUpdateDate"};
    PrefInt currentPlayerLossCount{"pizzaDelivery_currentPlayerLossCount"};
    /// For each win, the losses before it.
    PrefIntArray unappliedPlayerWins{"pizzaDelivery_unappliedPlayerWins"};
    PrefBool useEvenLevels{"pizzaDelivery_useEvenLevels"};
};

}  // namespace PizzaDelivery
