#include "foundation/tutorials/tutorial_visible_area.hpp"

#include "engine/ui/cut_out.hpp"

namespace {
const engine::Registration<TutorialVisibleArea> registration;
constexpr float circleDelay = 0.5f;  // lets the tint settle first
}  // namespace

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
    if (properties.followTarget && properties.target) Owner().SetWorldPosition(properties.target->WorldPosition());
}

void TutorialVisibleArea::Show(const Properties& newProperties) {
    if (!newProperties.target) {
        engine::Log::Warning("Visible area cannot be shown without a target!");
        Hide();
        return;
    }
    properties = newProperties;
    circleHolder->SetScale(properties.scale > 0 ? properties.scale : 1);
    Owner().SetWorldPosition(properties.target->WorldPosition());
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
