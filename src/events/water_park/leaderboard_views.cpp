/*
 * Turns the ranking into rows on the screen and brings the player's row into view. Activating the
 * list first lets the rivals catch up, then fills one row per competitor from the first rank down.
 * The player's row is only remembered at that point; the next late frame scrolls to it, once the
 * layout has been rebuilt. The prizes stand apart from this and look up their reward once, when
 * created.
 */
#include "events/water_park/leaderboard_views.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"

namespace {

const engine::Registration<WaterParkCompetitorDisplayer, WaterParkLeaderboardList, WaterParkRankPrize> registration;

constexpr int podiumSize = 3;

}  // namespace

void WaterParkCompetitorDisplayer::Describe(engine::Schema& schema) {
    schema.Required("defaultRankText", defaultRankText);
    schema.Required("podiumRankText", podiumRankText);
    schema.Required("rankBackground", rankBackground);
    schema.Field("rankBackgrounds", rankBackgrounds);
    schema.Required("badge", badge);
    schema.Required("rewardIndicator", rewardIndicator);
    schema.Required("scoreText", scoreText);
    schema.Required("playerIndicator", playerIndicator);
}

void WaterParkCompetitorDisplayer::SetCompetitor(const WaterPark::Competitor& competitor) {
    badge->Show(competitor.Profile());
    scoreText->SetNumber(competitor.Score());
    playerIndicator->SetActive(competitor.IsPlayer());
}

// Ranks count from 1; a rank of 0 would ask for the background at index -1, and at() would throw.
void WaterParkCompetitorDisplayer::SetRank(int rank) {
    const bool isOnPodium = rank <= podiumSize;
    defaultRankText->SetNumber(rank);
    defaultRankText->SetEnabled(!isOnPodium);
    podiumRankText->SetNumber(rank);
    podiumRankText->SetEnabled(isOnPodium);
    // With three sprites listed, rank 3 takes index 2 and rank 4 gets an empty sprite.
    rankBackground->Show(rank <= std::ssize(rankBackgrounds) ? rankBackgrounds.at(rank - 1) : engine::Sprite());
    rewardIndicator->SetActive(isOnPodium);
}

void WaterParkLeaderboardList::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("competitorDisplayerPrefab", competitorDisplayerPrefab);
    schema.Required("scrollView", scrollView);
}

void WaterParkLeaderboardList::OnActivate() {
    data->LeaderboardData().UpdateRivalScores();
    int rank = 0;
    for (const WaterPark::Competitor* competitor : data->LeaderboardData().Ranking()) {
        // Rows of earlier activations are filled again, and a new one is made only when they run
        // out. The increment sits in the condition, so below it the rank already counts from 1.
        if (std::ssize(competitorDisplayers) < ++rank)
            competitorDisplayers.emplace_back(engine::Instantiate(*competitorDisplayerPrefab, &scrollView->Content()));
        WaterParkCompetitorDisplayer& row = *competitorDisplayers[rank - 1];
        row.SetCompetitor(*competitor);
        row.SetRank(rank);
        if (competitor->IsPlayer()) rowToScrollTo = row.Owner();
    }
}

void WaterParkLeaderboardList::OnLateFrame() {
    if (!rowToScrollTo) return;
    engine::Object& content = scrollView->Content();
    content.Require<engine::Layout>().Rebuild();
    // The content hangs from the top of the view, so both are measured downwards from there.
    const float viewHeight = scrollView->Owner().Size().y;
    // Taking the row out of the field makes the scroll happen once per activation; otherwise each
    // late frame would pull the list back.
    const float toMiddle = -std::exchange(rowToScrollTo, nullptr)->LocalPosition().y - viewHeight / 2;
    // In a view 600 high with content of 2000, a row at -900 scrolls to 600, one at -100 to 0 and
    // one at -1900 to 1400. The outer max keeps content shorter than the view at 0.
    content.SetPosition({content.Position().x, std::max(0.0f, std::min(toMiddle, content.Size().y - viewHeight))});
}

void WaterParkRankPrize::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("rank", rank);
    RewardView::Describe(schema);
}

void WaterParkRankPrize::OnCreate() {
    if (InGameEvent::IReward* prize = data->GetRewardForRank(rank)) SetReward(*prize);
}
