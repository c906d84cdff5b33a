#pragma once

#include "engine/engine.hpp"

class GameEvent;
class SimpleAudioEvent;

namespace engine {
class Animator;
}

/// A panel that opens on its own event, and closes through the animator state "Window_Close".
class WindowController : public engine::Component {
public:
    /// A window that is closing still counts.
    static bool IsWindowOpen() { return Topmost() != nullptr; }

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    bool IsOpen() const { return windowPanel->IsActiveSelf(); }
    void OpenWindow();
    virtual void CloseWindow();
    /// Closes at once. The closing animation ends by calling it.
    void OnWindowClosed();

protected:
    /// The window opened last, or null.
    static WindowController* Topmost();
    virtual void OnOpenWindowEvent() { OpenWindow(); }

    engine::Ref<engine::Object> windowPanel;
    engine::Ref<engine::Animator> animator;
    engine::Asset<GameEvent> openWindowEvent;
    engine::Asset<SimpleAudioEvent> openingAudio, closingAudio;

private:
    bool IsClosing() const;
    bool OnBack();
};
