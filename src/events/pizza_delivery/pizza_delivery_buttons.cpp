/*
 * Shows pizza delivery points in two places: icons that fly at the map button after a won pizza
 * level, and the points at stake in the level window. The button is a step that runs only if
 * `CanRun` agrees; the indicator refreshes itself whenever it is activated.
 */
#include "events/pizza_delivery/pizza_delivery_buttons.hpp"

#include "engine/text/text.hpp"
#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "events/pizza_delivery/pizza_delivery_manager.hpp"
#include "foundation/flying/flying_canvas_object.hpp"

namespace {
const engine::Registration<PizzaDeliveryButton, LevelWindowPizzaDeliveryIndicator> registration;
}

void PizzaDeliveryButton::Describe(engine::Schema& schema) {
    TimeAndLevelBasedIGEButton::Describe(schema);
    schema.Required("flyingScorePrefab", flyingScorePrefab);
}

bool PizzaDeliveryButton::CanRun() const {
    // All three must hold: a win on an ordinary level, or a return without a win, showers nothing.
    return IsShown() && IsBackFromWonLevel() && PizzaDelivery::Manager::IsLastLoadedLevelPizzaDeliveryLevel();
}

engine::Routine PizzaDeliveryButton::Run() {
    return ShowerIcons(flyingScorePrefab, Owner());
}

void LevelWindowPizzaDeliveryIndicator::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("content", content);
    schema.Required("potentialScoreText", potentialScoreText);
}

void LevelWindowPizzaDeliveryIndicator::OnActivate() {
    // Decided anew at each activation, since the current level may have changed from a pizza level
    // to another.
    content->SetActive(data->IsPizzaDeliveryLevel(CurrentLevelHolder::LevelIndex()));
    potentialScoreText->SetNumber(data->ScoreOfWin());
}
