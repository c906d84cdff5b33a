/*
 * Feeds the event's score and its current target into the map button's text and fill bar, and
 * switches the level window's badge by whether the event runs. The button reads the event data on
 * its first frame, the badge on each activation.
 */
#include "events/food_rush/food_rush_buttons.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "events/food_rush/food_rush_data.hpp"
#include "foundation/flying/flying_canvas_object.hpp"

namespace {
const engine::Registration<FoodRushButton, LevelWindowFoodRushIndicator> registration;
}

void FoodRushButton::Describe(engine::Schema& schema) {
    TimeAndLevelBasedIGEButton::Describe(schema);
    schema.Required("scoreText", scoreText);
    schema.Required("scoreFill", scoreFill);
    schema.Required("flyingScorePrefab", flyingScorePrefab);
}

void FoodRushButton::OnFirstFrame() {
    UpdateIsShown();
    const auto& rush = dynamic_cast<const FoodRushData&>(*data);
    const int score = rush.Score(), target = rush.TargetScore();
    scoreText->SetText(fmt::format("{0}/{1}", score, target));
    // The divisor is held to at least 1, so a target of 0 cannot break it; 30 points of 40 fill
    // 0.75.
    scoreFill->SetFillAmount(float(score) / float(std::max(target, 1)));
}

engine::Routine FoodRushButton::Run() {
    return ShowerIcons(flyingScorePrefab, Owner());
}

void LevelWindowFoodRushIndicator::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("content", content);
}

void LevelWindowFoodRushIndicator::OnActivate() {
    content->SetActive(data->IsRunning());
}
