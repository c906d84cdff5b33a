#pragma once

#include "engine/engine.hpp"

class ScriptableEvent;

namespace engine {
class Animator;
}

namespace BelkoAssets::UiScreenSystem {

/// Shows and hides a panel that covers the scene. What the panel is about goes in a `UiScreenImpl` beside it.
class UiScreen : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    /// Does nothing while the screen is shown, which it is until its hide animation has ended.
    virtual void Show();
    /// With an animator, this only starts the animation, which must end by calling `OnHidden`.
    virtual void Hide();
    /// Hides at once.
    void OnHidden();

    bool IsShown() const { return content->IsActiveSelf(); }
    engine::Animator* Animator() const { return animator.Get(); }

    engine::ActionList<> onShow, onHide;
    /// Raised after the back key has called `Hide`.
    engine::Signal<> backInvoked;

private:
    bool OnBack();

    engine::Ref<engine::Object> content;
    engine::Asset<ScriptableEvent> showEvent, hideEvent;
    engine::Ref<engine::Animator> animator;
};

/// The base of every screen's own logic.
class UiScreenImpl : public engine::Component {
public:
    /// The `UiScreen` on the same object.
    UiScreen& Screen() const { return Owner().Require<UiScreen>(); }
};

}  // namespace BelkoAssets::UiScreenSystem
