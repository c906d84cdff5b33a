#pragma once

#include "events/framework/event_screens.hpp"
#include "events/framework/milestone.hpp"

class CompetitorBadge;
class LevelFinder;

namespace PizzaDelivery {
class Competitor;
class Data;
}  // namespace PizzaDelivery

/// Tells of a race that has begun, once a launch, until the player has scored.
class PizzaDeliveryStartScreen : public ScreenStep {
public:
    /// Gives data the action `StartPlaying`.
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

    bool CanRun() const override;
    engine::Routine Run() override;

    void StartPlaying();

private:
    engine::Asset<PizzaDelivery::Data> data;
    Countdown countdown;
    engine::Ref<LevelFinder> levelFinder;
};

/// One lane of the race.
class PizzaDeliveryCompetitorDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    /// The player may have changed name or picture since.
    void OnActivate() override { ShowProfile(); }

    PizzaDelivery::Competitor& Competitor() const { return *competitor; }
    void SetCompetitor(PizzaDelivery::Competitor& value);
    bool IsPlayer() const;

    int DisplayedScore() const { return displayedScore; }
    /// `relativePosition` runs from 0 to 1 along the lane.
    void ShowScore(int score, float relativePosition);
    void SetIsInLead(bool isInLead) { inLeadIndicator->SetActive(isInLead); }

private:
    void ShowProfile();

    engine::Ref<CompetitorBadge> badge;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Object> scoreIndicator, playerIndicator, inLeadIndicator;

    engine::Ref<PizzaDelivery::Competitor> competitor;
    int displayedScore = 0;
};

/// The race. Each showing drives everyone from where they were last seen to where they are, and pays the goals that
/// the player passes on the way.
class PizzaDeliveryScreen : public ScreenStep {
public:
    /// Gives data the actions `StartPlaying` and `Close`, which are both ignored while the couriers move.
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;

    /// When a goal is unpaid or the race is over. The step clears a finished race.
    bool CanRun() const override;
    engine::Routine Run() override;

    void StartPlaying();
    void Close();

private:
    struct Lane {
        engine::Ref<PizzaDeliveryCompetitorDisplayer> row;
        int startScore = 0;
    };

    void OnShow();
    void ShowTime();
    engine::Routine Drive();
    /// `t` runs from 0, as last seen, to 1, as things stand.
    void ShowRace(float t);
    void StoreShownScores();

    engine::Asset<PizzaDelivery::Data> data;
    Countdown countdown;
    engine::Ref<engine::Image> scoreFill;
    engine::Template<MilestoneDisplayer> goalDisplayerPrefab;
    engine::Template<PizzaDeliveryCompetitorDisplayer> competitorDisplayerPrefab;
    engine::Ref<engine::Object> goalDisplayerParent, competitorDisplayerParent, playButton;
    int idealPlayerDisplayerIndex = 0;
    float scoreUpdateDuration = 1;  // seconds
    engine::Ref<RewardScreen> rewardScreen;
    engine::Ref<LevelFinder> levelFinder;

    std::vector<engine::Ref<MilestoneDisplayer>> goalDisplayers;
    std::vector<Lane> lanes;
    engine::Ref<PizzaDeliveryCompetitorDisplayer> playerRow;
    std::size_t firstUnpaidGoal = 0;
    engine::RoutineHandle driving;
};
