#include "foundation/tutorials/tutorial_visible_area.hpp"

#include <algorithm>

#include "engine/core/screen.hpp"
#include "engine/ui/cut_out.hpp"

namespace {
const engine::Registration<TutorialVisibleArea> registration;
constexpr float circleDelay = 0.5f;  // lets the tint settle first
/// The ring's outer edge at scale 1, at the height of its pulse.
constexpr float ringRadius = 144;
/// A hole still wide enough for a finger.
constexpr float smallestScale = 0.45f;
}  // namespace

float TutorialVisibleArea::FittingScale(float scale, engine::Vec2 center, engine::Rect screen) {
    if (scale <= 0) scale = 1;
    const float room =
        std::min({center.x - screen.min.x, screen.max.x - center.x, center.y - screen.min.y, screen.max.y - center.y});
    return std::min(scale, std::max(room / ringRadius, smallestScale));
}

void TutorialVisibleArea::Properties::Describe(engine::Schema& schema) {
    schema.Field("target", target);
    schema.Field("followTarget", followTarget);
    schema.Field("showCircle", showCircle);
    schema.Field("showHand", showHand);
    schema.Field("scale", scale);
}

void TutorialVisibleArea::Describe(engine::Schema& schema) {
    schema.Required("circleHolder", circleHolder);
    schema.Required("clickableArea", clickableArea);
    schema.Required("outerCircle", outerCircle);
    schema.Required("tutorialHand", tutorialHand);
}

void TutorialVisibleArea::OnLateFrame() {
    if (properties.followTarget && properties.target) MoveToTarget();
}

void TutorialVisibleArea::MoveToTarget() {
    const engine::Vec2 center = properties.target->WorldPosition();
    Owner().SetWorldPosition(center);
    // A ring that the screen's edge cuts reads as a mistake, and reaches over its neighbours the more.
    circleHolder->SetScale(FittingScale(properties.scale, center, engine::Screen::Area()));
}

void TutorialVisibleArea::Show(const Properties& newProperties) {
    if (!newProperties.target) {
        engine::Log::Warning("Visible area cannot be shown without a target!");
        Hide();
        return;
    }
    properties = newProperties;
    MoveToTarget();
    Owner().SetActive(true);
    tutorialHand->SetActive(properties.showHand);

    StopAllRoutines();
    outerCircle->SetActive(properties.showCircle && !isTinted);
    if (properties.showCircle && isTinted) StartRoutine(ShowCircleLater());
}

engine::Routine TutorialVisibleArea::ShowCircleLater() {
    co_await engine::RealSeconds(circleDelay);
    outerCircle->SetActive(true);
}
