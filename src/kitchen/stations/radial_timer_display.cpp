/*
 * Shows progress as a filling ring whose look depends on its mode. Hiding takes an animation, so
 * isVisible and mode hold what is wanted while the content may still show the old state.
 * OnTimerHidden brings the two together: it applies the current look and shows the content again
 * if it is wanted by then.
 */
#include "kitchen/stations/radial_timer_display.hpp"

#include "engine/animation/animation.hpp"
#include "engine/ui/image.hpp"

namespace {
const engine::Registration<RadialTimerDisplay> registration;
}

void RadialTimerDisplay::Look::Describe(engine::Schema& schema) {
    schema.Field("background", background);
    schema.Field("fillBar", fillBar);
    schema.Field("foreground", foreground);
}

void RadialTimerDisplay::Describe(engine::Schema& schema) {
    schema.Required("content", content);
    schema.Required("contentAnimation", contentAnimation);
    schema.Required("breathingMask", breathingMask);
    schema.Required("burnWarning", burnWarning);
    schema.Field("burnWarningThreshold", burnWarningThreshold);
    schema.Required("backgroundImage", backgroundImage);
    schema.Required("fillBarImage", fillBarImage);
    schema.Required("foregroundImage", foregroundImage);
    schema.Field("bakeLook", bakeLook);
    schema.Field("burnLook", burnLook);
    schema.Action("OnTimerHidden", &RadialTimerDisplay::OnTimerHidden);
}

void RadialTimerDisplay::OnFirstFrame() {
    // Every ring is the same size, however its station is scaled.
    const engine::Matrix& world = Owner().World();
    const engine::Vec2 worldScale(glm::length(world.x), glm::length(world.y));
    // Dividing by the world scale cancels what the parents add. At own scale 1, root scale 2 and
    // world scale 4, the new scale is 0.5, which brings the world scale to 2. A zero scale is
    // skipped because it cannot be divided by.
    if (worldScale.x > 0 && worldScale.y > 0) Owner().SetScale(Owner().Scale() * Owner().Root().Scale() / worldScale);
    ApplyLook();
}

void RadialTimerDisplay::Begin(Mode newMode) {
    // The mode goes first because the burn warning, updated along with the ratio, depends on it.
    SetMode(newMode);
    SetRemainingRatio(0);
    SetVisibility(true);
}

void RadialTimerDisplay::SetVisibility(bool visible) {
    // Repeating the current value does nothing, so the hide animation is not started again.
    if (std::exchange(isVisible, visible) == visible) return;
    if (visible)
        content->SetActive(true);
    else
        contentAnimation->Play("RadialTimerHide");
}

void RadialTimerDisplay::SetMode(Mode newMode) {
    if (std::exchange(mode, newMode) == newMode) return;
    // Hidden content can change its look at once. If it is still fading out, only the mode is
    // stored, and OnTimerHidden applies it.
    if (!content->IsActiveSelf())
        ApplyLook();
    else if (isVisible)
        contentAnimation->Play("RadialTimerHide");
}

void RadialTimerDisplay::SetRemainingRatio(float ratio) {
    fillBarImage->SetFillAmount(ratio);
    UpdateBurnWarning();
}

void RadialTimerDisplay::OnTimerHidden() {
    content->SetActive(false);
    ApplyLook();
    content->SetActive(isVisible);
}

void RadialTimerDisplay::ApplyLook() {
    const Look& look = mode == Mode::burn ? burnLook : bakeLook;
    backgroundImage->Show(look.background);
    fillBarImage->Show(look.fillBar);
    foregroundImage->Show(look.foreground);
    breathingMask->SetActive(mode == Mode::burn);
    UpdateBurnWarning();
}

void RadialTimerDisplay::UpdateBurnWarning() {
    // The fill is read back from the image, so this also works after a change of mode alone. At
    // the default threshold, a burn ring at 0.5 shows no warning and one at 0.6 does.
    burnWarning->SetActive(mode == Mode::burn && fillBarImage->FillAmount() >= burnWarningThreshold);
}
