#pragma once

#include "events/framework/reward_views.hpp"

class CompetitorBadge;

namespace engine {
class ScrollView;
}
namespace WaterPark {
class Competitor;
class Data;
}  // namespace WaterPark

/// One row of the leaderboard.
class WaterParkCompetitorDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void SetCompetitor(const WaterPark::Competitor& competitor);
    void SetRank(int rank);

private:
    engine::Ref<engine::Text> defaultRankText, podiumRankText, scoreText;
    engine::Ref<engine::Image> rankBackground;
    engine::Ref<CompetitorBadge> badge;
    /// From the first rank down.
    std::vector<engine::Sprite> rankBackgrounds;
    engine::Ref<engine::Object> rewardIndicator, playerIndicator;
};

/// The rows of the leaderboard. Each time it is activated it updates the rivals, and scrolls to the player.
class WaterParkLeaderboardList : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnLateFrame() override;

private:
    engine::Asset<WaterPark::Data> data;
    engine::Template<WaterParkCompetitorDisplayer> competitorDisplayerPrefab;
    /// The rows go into its content.
    engine::Ref<engine::ScrollView> scrollView;
    std::vector<engine::Ref<WaterParkCompetitorDisplayer>> competitorDisplayers;
    engine::Ref<engine::Object> rowToScrollTo;
};

/// Shows what one rank of the leaderboard wins.
class WaterParkRankPrize : public RewardView {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Asset<WaterPark::Data> data;
    int rank = 1;
};
