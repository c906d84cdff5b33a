#pragma once

#include "engine/core/object.hpp"
#include "engine/data/action_list.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

/// Squashes while it is pressed, and acts when it is released.
class Button : public Component, public PointerHandler {
public:
    void Describe(Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnClick() override;
    bool RespondsToTaps() const override { return isInteractable; }

    bool IsInteractable() const { return isInteractable; }
    /// A button that is not interactable fades, and still catches taps.
    void SetInteractable(bool interactable);

    ActionList<> onClick;
    /// Raised for a click on any button that is not `silent`, so that one listener can give them all a sound.
    static Signal<>& AnyClicked();

private:
    Routine Squash(float from, float to, float overshoot);
    void SetSquash(float value);
    Object& Face() const { return face ? *face : Owner(); }

    /// What squashes and fades; by default the whole object.
    Ref<Object> face;
    float pressedScale = 0.92f, disabledAlpha = 0.55f;
    bool isInteractable = true, isSilent = false;
    float squash = 1;
    Vec2 restScale{1};
};

/// A button that flips between on and off.
class Toggle : public Button {
public:
    void Describe(Schema& schema) override;
    void OnActivate() override;
    void OnClick() override;

    bool IsOn() const { return isOn; }
    /// Invokes `onValueChanged` when the value is new.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ActionList<bool> onValueChanged;

private:
    /// Each is active in its state only.
    Ref<Object> whenOn, whenOff;
    bool isOn = false;
};

/// Passes the pointer's doings on to actions wired in data.
class PointerEvents : public Component, public PointerHandler {
public:
    void Describe(Schema& schema) override;
    void OnPointerDown() override { onDown.Invoke(); }
    void OnPointerUp() override { onUp.Invoke(); }
    void OnClick() override { onClick.Invoke(); }
    void OnPointerEnter() override { onEnter.Invoke(); }
    void OnPointerExit() override { onExit.Invoke(); }

    ActionList<> onDown, onUp, onClick, onEnter, onExit;
};

}  // namespace engine
