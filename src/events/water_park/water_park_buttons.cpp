#include "events/water_park/water_park_buttons.hpp"

#include "engine/text/text.hpp"
#include "events/framework/event_button.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"
#include "foundation/flying/flying_canvas_object.hpp"

namespace {
const engine::Registration<WaterParkLeaderboardButton, WaterSplashButton> registration;
}

void WaterParkCollectingButton::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    countdown.AddFields(schema);
    schema.Required("flyingScorePrefab", flyingScorePrefab);
}

void WaterParkCollectingButton::OnFrame() {
    // The timer of a cleared event would read as if it had its whole time left.
    if (data->IsStarted()) countdown.ShowRemaining(data->Timer());
}

engine::Routine WaterParkCollectingButton::Run() {
    HasPending() = false;
    co_await ShowerIcons(flyingScorePrefab, Owner());
}

void WaterParkLeaderboardButton::Describe(engine::Schema& schema) {
    WaterParkCollectingButton::Describe(schema);
    schema.Required("rankText", rankText);
}

void WaterParkLeaderboardButton::OnFirstFrame() {
    // The rank is that from before the rivals answer the player's win, until the leaderboard is next looked at.
    UpdateRankText();
    data->LeaderboardData().UpdateRivalScores();
    data->LeaderboardData().ScoresUpdated.Add(this, &WaterParkLeaderboardButton::UpdateRankText);
}

void WaterParkLeaderboardButton::UpdateRankText() {
    rankText->SetNumber(data->LeaderboardData().PlayerRank());
}

bool& WaterParkLeaderboardButton::HasPending() const {
    return data->HasPendingBall;
}

bool& WaterSplashButton::HasPending() const {
    return data->HasPendingDroplet;
}
