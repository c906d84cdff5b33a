#include "engine/ui/button.hpp"

#include "engine/core/time.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<Button, Toggle, PointerEvents> registration;

struct ButtonStatics {
    Signal<> anyClicked;
};

constexpr float squashSeconds = 0.14f;

}  // namespace

Signal<>& Button::AnyClicked() {
    return Slot<ButtonStatics>().anyClicked;
}

void Button::Describe(Schema& schema) {
    schema.Field("onClick", onClick);
    schema.Field("face", face);
    schema.Field("pressedScale", pressedScale);
    schema.Field("disabledAlpha", disabledAlpha);
    schema.Field("interactable", isInteractable);
    schema.Field("silent", isSilent);
    schema.Action("SetInteractable", &Button::SetInteractable);
}

void Button::OnActivate() {
    if (!isInteractable) Face().SetAlpha(disabledAlpha);
}

void Button::OnDeactivate() {
    StopRoutine("Squash");
    SetSquash(1);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable, interactable) != interactable) Face().SetAlpha(interactable ? 1 : disabledAlpha);
}

void Button::OnPointerDown() {
    if (!isInteractable || pressedScale == 1) return;
    StopRoutine("Squash");
    SetSquash(Lerp(1, pressedScale, 0.6f));  // even the quickest tap shows
    StartRoutine(Squash(squash, pressedScale, 0), "Squash");
}

void Button::OnPointerUp() {
    if (squash == 1) return;
    StopRoutine("Squash");
    StartRoutine(Squash(squash, 1, (1 - pressedScale) * 0.7f), "Squash");
}

void Button::OnClick() {
    if (!isInteractable) return;
    if (!isSilent) AnyClicked().Raise();
    onClick.Invoke();
}

Routine Button::Squash(float from, float to, float overshoot) {
    for (float t = 0; t < 1; t += Time::RealDelta() / squashSeconds) {
        SetSquash(Lerp(from, to, SmoothStep(t * 2)) + overshoot * 4 * t * (1 - t));
        co_await NextFrame();
    }
    SetSquash(to);
}

void Button::SetSquash(float value) {
    if (squash == value) return;
    if (squash == 1) restScale = Face().Scale();
    squash = value;
    Face().SetScale(restScale * squash);
}

void Toggle::Describe(Schema& schema) {
    schema.Field("onValueChanged", onValueChanged);
    schema.Field("isOn", isOn);
    schema.Field("whenOn", whenOn);
    schema.Field("whenOff", whenOff);
    schema.Action("SetIsOn", &Toggle::SetIsOn);
    schema.Action("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    Button::Describe(schema);
}

void Toggle::OnActivate() {
    Button::OnActivate();
    SetIsOnWithoutNotify(isOn);
}

void Toggle::OnClick() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
    Button::OnClick();
}

void Toggle::SetIsOn(bool on) {
    if (isOn == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void PointerEvents::Describe(Schema& schema) {
    schema.Field("onDown", onDown);
    schema.Field("onUp", onUp);
    schema.Field("onClick", onClick);
    schema.Field("onEnter", onEnter);
    schema.Field("onExit", onExit);
}

}  // namespace engine
