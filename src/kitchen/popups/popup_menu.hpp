#pragma once

#include "engine/engine.hpp"

class AudioEvent;
class GameEvent;

namespace engine {
class Animator;
}

/// A popup that the `Animator` on its own object opens and closes, by the triggers "Open" and "Close".
/// That object stays active; the animator switches the content below it.
class PopupMenu : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    /// Each does nothing when the popup is that way already.
    virtual void Open();
    virtual void Close(bool runOnClose);
    /// What the close button and the back key do.
    virtual void Close() { Close(true); }
    bool BackAction();

    bool IsShown() const { return isShown; }
    engine::Animator& MyAnimator() const;

    engine::ActionList<> onClose;

private:
    engine::Asset<GameEvent> showEvent, hideEvent;
    engine::Asset<AudioEvent> showAudio, hideAudio;
    bool isShown = false;
};
