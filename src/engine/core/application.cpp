/*
 * Sets up one run and drives it frame by frame. Start brings in the first scene between two sets
 * of hooks, Step takes the run's services through a fixed order, and Draw only hands over to the
 * scene drawer. Pause, focus and quit are passed on to components when the state really changes.
 */
#include "engine/core/application.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/data/content.hpp"
#include "engine/draw/scene_drawer.hpp"
#include "engine/ui/input.hpp"

namespace engine {
namespace {

void RunHooks(const std::vector<void (*)()>& hooks) {
    for (auto hook : hooks) Guarded(nullptr, hook);
}

void TellEveryComponent(const std::function<void(Component&)>& call) {
    Slot<Lifecycle>().Broadcast(Scenes::Current(), call);
    Slot<Lifecycle>().Broadcast(Scenes::Kept(), call);
}

// Takes two steps up from the running program: /opt/game/bin/run leads to the share folder under
// /opt/game. It depends on Linux's /proc.
std::filesystem::path DefaultShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kitchora";
}

}  // namespace

Application::Application(const Options& options) {
    Slot<Application*>() = this;
    Log::SetEnabled(true);  // made first, so that it is the last to go
    Content::SetShareFolder(options.shareFolder.empty() ? DefaultShareFolder() : options.shareFolder);
    Random::Source() = RandomSource(options.seed);
    if (options.now) WallClock::Simulate(*options.now);
    Resize(options.screenSize);
}

// The scenes go while this body runs, before the members are destroyed, so components being torn
// down still find the slots.
Application::~Application() {
    Slot<Scenes>().DestroyAll();
}

Application& Application::Current() {
    return *Slot<Application*>();
}

void Application::Start(std::string_view firstScene, const Hooks& hooks) {
    RunHooks(hooks.beforeFirstScene);
    Scenes::Load(firstScene);
    // Makes the change now instead of in the first Step, so that the later hooks find the scene in
    // place.
    Slot<Scenes>().SwitchIfAsked();
    RunHooks(hooks.afterFirstScene);
}

void Application::Step(float realSeconds) {
    auto& lifecycle = Slot<Lifecycle>();
    Slot<Time>().Advance(realSeconds);
    Guarded(nullptr, [&] { frameStarting.Raise(); });
    // Between the drawing of one frame and the work of the next, so that no scene is seen before its first frame.
    Slot<Scenes>().SwitchIfAsked();
    // Repeated after each stage that may bring in new components, so that they get their first
    // frame before the frame or late-frame stage that follows.
    lifecycle.RunFirstFrames();
    Slot<Input>().Dispatch();
    lifecycle.RunFirstFrames();
    lifecycle.RunFrames();
    Slot<RoutineScheduler>().Advance();
    lifecycle.RunFirstFrames();
    lifecycle.RunLateFrames();
    lifecycle.RunFirstFrames();
    // Comes last because Component::Destroy only marks: what is doomed during the frame stays
    // until here.
    lifecycle.DestroyDoomed();
}

void Application::Draw(DrawList& list) {
    Slot<SceneDrawer>().Draw(list);
}

void Application::Resize(glm::ivec2 pixels) {
    Slot<Screen>().pixelSize = glm::max(pixels, 1);
    Slot<Scenes>().FitToScreen();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    TellEveryComponent([&](Component& each) { each.OnPause(paused); });
    Guarded(nullptr, [&] { pauseChanged.Raise(paused); });
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused)
        TellEveryComponent([&](Component& each) { each.OnFocus(focused); });
}

void Application::Quit() {
    // The flag is set before the telling, so an OnQuit that calls Quit again starts no second
    // round.
    if (!std::exchange(hasQuit, true)) TellEveryComponent([](Component& each) { each.OnQuit(); });
}

}  // namespace engine
