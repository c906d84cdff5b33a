#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "dev/driver/player_setup.hpp"
#include "dev/driver/screen_reader.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/desktop_services.hpp"

namespace dev {

/// Runs the real game without a window, on simulated time, and works it as a player would.
/// While it runs, this thread can reach the game's state through the usual facades.
class GameDriver : public engine::Trackable {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    struct Options {
        /// By default, a temporary folder that lasts as long as the driver.
        std::filesystem::path dataFolder;
        platform::Settings settings;
        std::uint64_t seed = 1;
        /// Local, in the current zone.
        engine::DateTime now{2026, 12, 26, 10};
        /// The device's time since it started, as the next run starts: a later run with more is on the same device
        /// start, and it goes on with each run. Unset, the device starts afresh with every run.
        std::optional<engine::TimeSpan> uptime;
        glm::ivec2 size{1280, 720};
        /// Longer frames make a long simulation cheaper.
        float secondsPerFrame = frameSeconds;
        /// When set, it is chosen as a player would, over the game's own first choice.
        std::string language;
        std::string firstScene{bootScene};
        /// By default, the system's.
        std::optional<platform::TimeZoneNames> timeZone;
        /// A folder to lay over the content, absolute or beside it.
        std::filesystem::path extraContent;
        /// For another browser or an opening link.
        std::function<void(platform::DesktopOptions&)> adjustDesktop;
        /// Runs when the platform is up and nothing of the game is, as for writing a saved state.
        std::function<void()> beforeStart;
    };

    GameDriver() = default;
    explicit GameDriver(Options options) : options(std::move(options)) {}

    /// Starts a run with the platform's services, but no hook or scene: for looking at content and saved data.
    void Open();
    /// Fills an empty data folder with the saved game of such a player, for the next `Boot`.
    void SetUpPlayer(const PlayerSetup& player);
    /// Starts the game. The wall clock goes on from where the last run left it.
    void Boot();
    /// Ends the run as closing the window does.
    void Quit();
    /// Ends the run with nothing saved.
    void Kill();
    void Restart();
    bool IsRunning() const { return application && !application->HasQuit(); }
    const std::filesystem::path& DataFolder();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float longestSeconds = 20);
    /// Runs until the boot and any scene change are over. Throws when they never are.
    void WaitForScene();
    /// Moves the wall clock, whether or not the game is running.
    void ShiftClock(engine::TimeSpan by);
    /// With the game closed, lets time go by: the wall clock and the device's time since it started go on.
    void PassClosedTime(engine::TimeSpan time);
    /// With the game closed, starts the device again, from no time since it started.
    void RestartDevice();
    /// Moves the device to another zone, by name, as "Pacific/Kiritimati", whether or not the game is running: its
    /// clock stays where it is, and shows another local time. The zone is the process's, and outlasts the driver.
    void SetZone(const std::string& name);

    /// Presses for one frame and releases in the next.
    void TapAt(engine::Vec2 pixel);
    /// Two taps a tenth of a second apart, as a hand's double click comes.
    void DoubleTapAt(engine::Vec2 pixel);
    /// These two tap only if a tap would get there right now. See `PathMatches` for patterns.
    bool TryTap(const engine::Object& object);
    bool TryTap(std::string_view pattern);
    /// Waits until it can be tapped and has stopped moving; throws, naming what can be, when that never happens.
    void Tap(std::string_view pattern, float longestSeconds = 20);
    void Drag(engine::Vec2 fromPixel, engine::Vec2 toPixel);
    void Back();
    void Type(const std::string& text);
    void SetFocus(bool focused);
    void OpenLink(const std::string& link);

    bool CanTap(std::string_view pattern) const { return FindTap(pattern).has_value(); }
    bool IsActive(std::string_view pattern) const { return FindActive(pattern) != nullptr; }
    /// Whether some text on screen contains this.
    bool ShowsText(std::string_view part) const;
    /// Only one thread of a process may take pictures.
    void SavePng(const std::filesystem::path& file);

    Options options;
    /// Raised around each frame, for whatever measures or draws them.
    engine::Signal<> frameBeginning, frameEnded;
    /// Every exception that the engine caught and logged, over all runs.
    std::vector<std::string> faults;
    /// The other lines that passed the log's filter.
    std::vector<std::string> log;

private:
    void OnLogged(engine::LogLevel level, std::string_view line);

    std::optional<platform::TemporaryFolder> temporaryFolder;
    int deviceStarts = 1;
    std::unique_ptr<engine::Application> application;
};

}  // namespace dev
