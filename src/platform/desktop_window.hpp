#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/renderer.hpp"
#include "engine/sound/mixer_device.hpp"

union SDL_Event;

namespace platform {

/// The game's window and sound output, and the loop that runs an application in them.
class DesktopWindow {
public:
    /// Throws `engine::SdlError` when there is no display. Having no sound output is not an error.
    DesktopWindow(const std::string& title, glm::ivec2 size);

    /// The drawing area, which on a dense display has more pixels than the size that was asked for.
    glm::ivec2 PixelSize() const { return renderer.OutputSize(); }

    /// Steps and draws a started application until it has quit. Closing the window, SIGTERM and SIGINT quit it;
    /// while the window is minimised it is paused and stands still. Starting the game again, with a link or without,
    /// brings it back, and to the front.
    void Run(engine::Application& application);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, engine::Application& application);
    void HandleWindow(const SDL_Event& event, engine::Application& application);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ComeToFront();
    void SetPaused(bool paused, engine::Application& application);
    void WaitForNextFrame(int framesPerSecond);
    engine::Vec2 ToPixels(int x, int y) const;

    engine::SdlSubsystem video;
    engine::SdlPtr<SDL_Window> window;
    engine::Renderer renderer;
    std::unique_ptr<engine::MixerDevice> sound;
    std::optional<std::int64_t> finger;  // the one that acts as the pointer
    Clock::time_point nextFrame;
    bool isPaused = false;
};

}  // namespace platform
