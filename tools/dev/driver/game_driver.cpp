/*
 * Drives the game through a series of runs, each with its own Application, while the options carry
 * the state between them. Open builds a run and Kill tears it down, first saving the wall clock
 * and uptime into the options that the next Open reads. Boot adds the game itself to an open run.
 * Everything that waits goes through Step, so time is counted in frames of `secondsPerFrame`;
 * input calls queue a press, release or key and then step so that the game sees it.
 */
#include "dev/driver/game_driver.hpp"

#include <fmt/format.h>

#include "engine/data/content.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/input.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "platform/links.hpp"

namespace dev {

using engine::Input;
using engine::Vec2;

const std::filesystem::path& GameDriver::DataFolder() {
    // Kept in the options, so that all later runs of this driver share the folder and its save.
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.emplace().Path();
    return options.dataFolder;
}

void GameDriver::Open() {
    // Comes first, as it updates the `options.now` that the new application starts from.
    Kill();
    application = std::make_unique<engine::Application>(
        engine::Application::Options{.seed = options.seed, .now = options.now, .screenSize = options.size});
    engine::Log::Written().Add(this, &GameDriver::OnLogged);
    if (!options.extraContent.empty()) engine::Content::AddRoot(engine::Content::ShareFolder() / options.extraContent);
    auto desktop = platform::DesktopOptions::Simulated(DataFolder(), options.settings, options.seed);
    desktop.timeZone = options.timeZone;
    // Captured by value, since Kill moves `options.uptime` on: opened at 100 s, the device reports
    // 105 s after 5 s of the run. The id stays the same across runs until RestartDevice.
    if (options.uptime)
        desktop.deviceStart = [atOpen = options.uptime->TotalSeconds(),
                               id = fmt::format("simulated-{}", deviceStarts)] {
            return std::optional(platform::DeviceStart{id, atOpen + engine::Time::RealNow()});
        };
    // Runs last before the installation, so it can override anything set above.
    if (options.adjustDesktop) options.adjustDesktop(desktop);
    if (!platform::InstallDesktopServices(*application, std::move(desktop)))
        throw std::runtime_error("another copy of the game is using " + DataFolder().string());
    if (options.beforeStart) options.beforeStart();
}

void GameDriver::SetUpPlayer(const PlayerSetup& player) {
    Open();
    StorePlayer(player);
    // Must come before Kill, which saves nothing.
    FileBasedPrefs::ManualySave();
    Kill();
}

void GameDriver::Boot() {
    Open();
    StartGame(*application, options.firstScene);
    if (!options.language.empty()) engine::Localization::SetCurrentLanguage(options.language);
}

void GameDriver::Quit() {
    if (application) application->Quit();
    Kill();
}

void GameDriver::Kill() {
    // With no run there is nothing to carry over, and `options.now` keeps what ShiftClock or
    // PassClosedTime gave it. Both clocks are read before the application goes.
    if (application) {
        options.now = engine::WallClock::Now();
        if (options.uptime) options.uptime = *options.uptime + engine::TimeSpan::FromSeconds(engine::Time::RealNow());
    }
    application.reset();
}

void GameDriver::Restart() {
    Quit();
    Boot();
}

void GameDriver::Step(int frames) {
    // Stops early once the game quits, so fewer frames may pass than were asked for.
    for (int frame = 0; frame < frames && IsRunning(); ++frame) {
        frameBeginning.Raise();
        application->Step(options.secondsPerFrame);
        frameEnded.Raise();
    }
}

void GameDriver::Wait(float seconds) {
    // Rounds to whole frames: 0.3 s at 60 a second is 18, and less than half a frame is none.
    Step(engine::RoundToInt(seconds / options.secondsPerFrame));
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, float longestSeconds) {
    // The condition is tested before the first frame and after the last: 20 s at 60 a second makes
    // up to 1200 steps and 1201 tests. It is also called when the game has quit, so it must bear
    // that.
    for (int left = engine::RoundToInt(longestSeconds / options.secondsPerFrame); !condition(); --left) {
        if (left <= 0 || !IsRunning()) return false;
        Step();
    }
    return true;
}

void GameDriver::WaitForScene() {
    // The start scene counts as still booting even when nothing is loading.
    if (!WaitUntil([] { return LoadingManager::CurrentScene() != GameScene::Start && !LoadingManager::IsLoading(); }))
        throw std::runtime_error("the loading screen does not end");
}

namespace {

/// A local moment moved on by real time, which daylight saving does not match hour for hour.
engine::DateTime LocalLater(engine::DateTime local, engine::TimeSpan by) {
    // If clocks jump from 2:00 to 3:00, 1:30 plus one hour gives 3:30, as the offset is looked up
    // anew for the later moment.
    const engine::DateTime utc = engine::WallClock::ToUtc(local) + by;
    return utc + engine::WallClock::UtcOffsetAt(utc);
}

}  // namespace

// With the game closed, the uptime stays as it is: the clock is set, but no time passes.
void GameDriver::ShiftClock(engine::TimeSpan by) {
    if (application)
        engine::WallClock::Shift(by);
    else
        options.now = LocalLater(options.now, by);
}

void GameDriver::PassClosedTime(engine::TimeSpan time) {
    // During a run the change would be lost, as Kill overwrites `options.now` with the running
    // clock.
    if (application) throw std::logic_error("the game is running");
    options.now = LocalLater(options.now, time);
    if (options.uptime) options.uptime = *options.uptime + time;
}

void GameDriver::RestartDevice() {
    if (application) throw std::logic_error("the game is running");
    // Gives the next run a new device start id, as "simulated-2" after "simulated-1".
    ++deviceStarts;
    options.uptime = engine::TimeSpan();
}

void GameDriver::SetZone(const std::string& name) {
    // Must be worked out before the zone changes: 10:00 at offset 0 becomes 0:00 the next day at
    // offset +14.
    const engine::DateTime utc = engine::WallClock::ToUtc(options.now);
    engine::WallClock::SetZone(name);
    if (!application) options.now = utc + engine::WallClock::UtcOffsetAt(utc);
}

void GameDriver::TapAt(Vec2 pixel) {
    Input::Press(pixel);
    Step();
    Input::Release(pixel);
    Step();
}

void GameDriver::DoubleTapAt(Vec2 pixel) {
    TapAt(pixel);
    Wait(0.1f);
    TapAt(pixel);
}

bool GameDriver::TryTap(const engine::Object& object) {
    const auto pixel = FindTapPixel(object);
    if (pixel) TapAt(*pixel);
    return pixel.has_value();
}

bool GameDriver::TryTap(std::string_view pattern) {
    const auto target = FindTap(pattern);
    if (target) TapAt(target->pixel);
    return target.has_value();
}

void GameDriver::Tap(std::string_view pattern, float longestSeconds) {
    std::optional<TapTarget> target;
    // Compares the target in two successive frames, so at least one frame passes before the tap. A
    // target that vanishes starts the comparison over, and one that creeps by 2 pixels a frame or
    // less counts as still.
    const auto hasSettled = [&] {
        const auto before = std::exchange(target, FindTap(pattern));
        return before && target && glm::distance(before->pixel, target->pixel) <= 2;
    };
    if (WaitUntil(hasSettled, longestSeconds)) return TapAt(target->pixel);
    std::vector<std::string> paths;
    for (auto& tap : FindTaps()) paths.push_back(tap.path);
    throw std::runtime_error(fmt::format("'{}' cannot be tapped; these can: {}", pattern, fmt::join(paths, ", ")));
}

void GameDriver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    constexpr int frames = 15;
    Input::Press(fromPixel);
    // The last step has fraction 15/15, which ends the move on `toPixel`. The pointer then rests
    // for three frames, so the release comes from a standstill.
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        Input::Move(engine::Lerp(fromPixel, toPixel, engine::SmoothStep(float(frame) / frames)));
    }
    Step(3);
    Input::Release(toPixel);
    Step();
}

void GameDriver::Back() {
    Input::PressBack();
    Step();
}

void GameDriver::Type(const std::string& text) {
    Input::Type(text);
    Step();
}

// Needs an open run, and lets no frame pass.
void GameDriver::SetFocus(bool focused) {
    application->SetFocused(focused);
}

void GameDriver::OpenLink(const std::string& link) {
    engine::Guarded(nullptr, [&] { platform::Links().Deliver(link); });
}

bool GameDriver::ShowsText(std::string_view part) const {
    return std::ranges::any_of(VisibleTexts(), [&](auto& text) { return text.find(part) != std::string::npos; });
}

void GameDriver::SavePng(const std::filesystem::path& file) {
    // Starting one takes far longer than a picture does, so it is kept until the process ends.
    static auto* const renderer = new engine::Renderer();
    renderer->Draw(*application);
    renderer->SavePng(file);
}

// Both lists grow across runs until the caller empties them.
void GameDriver::OnLogged(engine::LogLevel level, std::string_view line) {
    (level == engine::LogLevel::exception ? faults : log).emplace_back(line);
}

}  // namespace dev
