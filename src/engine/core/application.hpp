#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/math.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/slot.hpp"

namespace engine {

class DrawList;

/// One run of the game: it owns every scene, asset and slot, and moves only when it is stepped. A thread has at most
/// one at a time; different threads may each have their own.
class Application {
public:
    struct Options {
        /// Holds content/, baked/ and fonts/. By default, share/kitchora beside the program's folder.
        std::filesystem::path shareFolder;
        std::uint64_t seed = 1;
        /// When set, the wall clock starts here and runs with the frames instead of with the system's.
        std::optional<DateTime> now;
        glm::ivec2 screenSize{1280, 720};
    };

    /// Load-time hooks, run in order around the activation of the first scene.
    struct Hooks {
        std::vector<void (*)()> beforeFirstScene, afterFirstScene;
    };

    explicit Application(const Options& options);
    /// Without a `Quit` before it, this is a kill: no component hears `OnQuit`.
    ~Application();
    static Application& Current();

    /// Throws `ContentError` when the scene is broken.
    void Start(std::string_view firstScene, const Hooks& hooks = {});
    /// One frame: a scene change if one is due, input, first frames, frames, routines, late frames, destruction.
    void Step(float realSeconds);
    /// Replaces the list's contents with what is on screen. Changes nothing in the game.
    void Draw(DrawList& list);

    void Resize(glm::ivec2 pixels);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells every component, once. Whoever steps the application stops when `HasQuit`.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Raised first in every frame, for services that must be polled.
    Signal<> frameStarting;
    /// Raised once every component has heard of a pause or a resume. A paused window runs no frames, so services
    /// hand on here what the components told them.
    Signal<bool> pauseChanged;

private:
    Slots slots;
    int targetFrameRate = 60;
    bool isPaused = false, isFocused = true, hasQuit = false;
};

}  // namespace engine
