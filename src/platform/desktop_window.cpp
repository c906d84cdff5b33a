/*
 * Opens the window, turns SDL's events into calls on the application and the input, and paces the
 * frames. Run is the loop: it handles the waiting events, steps the application by the time
 * passed, draws, and sleeps until the next frame is due. While paused it skips all but the events
 * and waits for them instead of spinning. Mouse and finger positions are both converted to pixels
 * of the drawing area before the input sees them.
 */
#include "platform/desktop_window.hpp"

#include <SDL.h>

#include <thread>

#include "engine/core/application.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/ui/input.hpp"
#include "platform/desktop/desktop_services.hpp"
#include "platform/links.hpp"

namespace platform {
namespace {

using engine::Input;
using engine::Vec2;

constexpr glm::ivec2 smallestSize{640, 360};
constexpr int pausedWakeMs = 250;  // a signal or a second launch is only noticed on waking

// Creates the window hidden; Run shows it once the renderer is settled. A driver that was asked
// for through the hint is accepted even when it draws off screen.
engine::SdlPtr<SDL_Window> OpenWindow(const std::string& title, glm::ivec2 size) {
    // With no display SDL settles for drawing off screen, where the game would run unseen.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("there is no display");
        throw engine::SdlError("cannot open a window");
    }
    // Lets the click that gives the window focus also count as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this a touch would arrive twice, as a finger and as a made-up mouse press;
    // HandleFinger deals with fingers itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Leaves the X11 compositor running, which SDL would otherwise ask to step aside.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    engine::SdlPtr<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw engine::SdlError("cannot open a window");
    // The minimum does not exceed the size asked for: a window of 320 by 200 gets that as its
    // minimum, not 640 by 360.
    SDL_SetWindowMinimumSize(window.get(), std::min(smallestSize.x, size.x), std::min(smallestSize.y, size.y));
    return window;
}

}  // namespace

// The members are built in the order they are declared, which matters: the window needs the video
// subsystem and the renderer needs the window. Sound may be null, so it is checked before use.
DesktopWindow::DesktopWindow(const std::string& title, glm::ivec2 size)
    : video(SDL_INIT_VIDEO), window(OpenWindow(title, size)), renderer(*window), sound(engine::MixerDevice::Open()) {}

void DesktopWindow::Run(engine::Application& application) {
    engine::Audio::SetDevice(sound.get());
    // Not before now: choosing a renderer may close and reopen the window, which would read as a pause.
    SDL_ShowWindow(window.get());
    application.Resize(PixelSize());

    const engine::Trackable listener;
    Links().launchedAgain.Add(&listener, [this] { ComeToFront(); });

    Clock::time_point lastStep = nextFrame = Clock::now();
    while (!application.HasQuit()) {
        if (isPaused) {
            // With a null event SDL leaves what it found in the queue, so the loop below still
            // gets it. The wait ends after 250 ms at the latest, and then launches by later copies
            // are looked for, since no frame is stepped during a pause.
            SDL_WaitEventTimeout(nullptr, pausedWakeMs);
            DeliverHandedOverLaunches();
        }
        for (SDL_Event event; !application.HasQuit() && SDL_PollEvent(&event);) Handle(event, application);
        // Events may just have paused or resumed the game, so this is asked after them, and a
        // resumed game steps in the same round.
        if (isPaused || application.HasQuit()) continue;

        const Clock::time_point now = Clock::now();
        // The exchange stores the new time and yields the old one, so the step gets the seconds
        // since the previous step.
        application.Step(std::chrono::duration<float>(now - std::exchange(lastStep, now)).count());
        // The step itself may quit, and then nothing more is drawn.
        if (application.HasQuit()) break;
        renderer.Draw(application);
        renderer.Present();
        WaitForNextFrame(application.TargetFrameRate());
    }
}

void DesktopWindow::Handle(const SDL_Event& event, engine::Application& application) {
    switch (event.type) {
        case SDL_QUIT: application.Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event, application); break;
        // After a device reset the old textures are no longer usable, so the renderer lets go of
        // what it holds.
        case SDL_RENDER_DEVICE_RESET: renderer.ReleaseAll(); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_MOUSEMOTION: Input::Move(ToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        default: break;
    }
}

void DesktopWindow::HandleWindow(const SDL_Event& event, engine::Application& application) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: application.Resize(PixelSize()); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetPaused(true, application); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // A minimised window can come back maximised or shown as well as restored, so each of the
        // three ends the pause.
        case SDL_WINDOWEVENT_SHOWN: SetPaused(false, application); break;
        default: break;
    }
}

void DesktopWindow::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Stands before the repeat check so that holding the key goes on deleting. The keys below act
    // once per press.
    if (key == SDLK_BACKSPACE) Input::PressKey(Input::Key::backspace);
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressBack();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PressKey(Input::Key::enter);
    if (key == SDLK_F11) {
        // Desktop full screen contains this flag's bit, so the test recognises the mode set on the
        // next line and F11 switches back.
        const bool isFullScreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void DesktopWindow::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but moves the mouse with them.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window: 0.5 and 0.25 in an area of 1920 by
    // 1080 become 960 and 270.
    const Vec2 pixel = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(PixelSize());
    if (event.type == SDL_FINGERDOWN) {
        // The newest finger takes over, so that a player can tap with both thumbs.
        finger = event.tfinger.fingerId;
        Input::Press(pixel);
    } else if (finger != event.tfinger.fingerId) {
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Move(pixel);
    } else {
        // With no finger remembered, an older one still on the glass matches nothing, so its
        // movement and lifting are ignored until a new touch.
        finger.reset();
        Input::Release(pixel);
    }
}

void DesktopWindow::ComeToFront() {
    SDL_ShowWindow(window.get());
    // Restoring any other window would undo its being maximised.
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void DesktopWindow::SetPaused(bool paused, engine::Application& application) {
    // One change of the window can bring several events, such as minimised and hidden; only the
    // first that alters the state goes further.
    if (std::exchange(isPaused, paused) == paused) return;
    if (sound) sound->SetPaused(paused);
    application.SetPaused(paused);
}

void DesktopWindow::WaitForNextFrame(int framesPerSecond) {
    // A rate of zero or less means no limit from this side.
    if (framesPerSecond <= 0) return;
    // A shade fast, so that a display of the same rate sets the pace instead of beating against this.
    const std::chrono::duration<double> period(0.99 / framesPerSecond);
    // At 60 frames per second the period is 16.5 ms, added to the previous due time so that small
    // delays even out. A frame that overran moves the due time up to now, so lost time is not made
    // up in a burst of frames.
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

Vec2 DesktopWindow::ToPixels(int x, int y) const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Mouse positions come in window units, which differ from pixels on a dense display: in a
    // window of 1280 by 720 drawn at 2560 by 1440, the point 100, 50 becomes 200, 100.
    return Vec2(x, y) * Vec2(PixelSize()) / Vec2(size);
}

}  // namespace platform
