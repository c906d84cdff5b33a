/*
 * Opens and closes windows and keeps a shared list of the open ones, the latest at the end.
 * Opening puts the window at the end of that list, shows its panel and offers OnBack to the back
 * button. Closing takes two stages: CloseWindow starts the animation, and OnWindowClosed, which is
 * also an action a scene can bind, takes the window off the list and hides the panel.
 */
#include "foundation/windows/window_controller.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/screens/gameplay_back_button.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/input.hpp"
#include "foundation/audio/audio_event.hpp"

namespace {

const engine::Registration<WindowController> registration;

constexpr std::string_view closingState = "Window_Close";

/// In the order they were opened. Those that went with their scene drop out.
std::vector<engine::Ref<WindowController>>& OpenWindows() {
    struct List {
        std::vector<engine::Ref<WindowController>> windows;
    };
    auto& windows = engine::Slot<List>().windows;
    // Cleaned on every access, so callers such as Topmost can use the last entry without checking
    // for a lost window.
    std::erase_if(windows, [](const auto& window) { return !window; });
    return windows;
}

}  // namespace

WindowController* WindowController::Topmost() {
    const auto& windows = OpenWindows();
    return windows.empty() ? nullptr : windows.back().Get();
}

void WindowController::Describe(engine::Schema& schema) {
    schema.Field("openWindowEvent", openWindowEvent);
    schema.Required("windowPanel", windowPanel);
    schema.Required("animator", animator);
    schema.Field("openingAudio", openingAudio);
    schema.Field("closingAudio", closingAudio);
    schema.Action("OpenWindow", &WindowController::OpenWindow);
    schema.Action("CloseWindow", &WindowController::CloseWindow);
    schema.Action("OnWindowClosed", &WindowController::OnWindowClosed);
}

void WindowController::OnCreate() {
    windowPanel->SetActive(false);
}

void WindowController::OnActivate() {
    if (openWindowEvent) openWindowEvent->Register(this, &WindowController::OnOpenWindowEvent);
}

void WindowController::OnDeactivate() {
    if (openWindowEvent) openWindowEvent->UnRegister(this, &WindowController::OnOpenWindowEvent);
}

void WindowController::OpenWindow() {
    if (IsClosing()) OnWindowClosed();  // or the end of that animation would close it again
    Owner().SetAsLastSibling();
    // Removing the window first keeps it from being listed twice and moves it to the end: with A
    // and B open, opening A again gives B, A.
    std::erase(OpenWindows(), this);
    OpenWindows().emplace_back(this);
    windowPanel->SetActive(true);
    engine::Input::HoldTaps(*windowPanel);
    if (openingAudio) openingAudio->Play();
    GameplayBackButton::TryQueueAction(this, [this] { return OnBack(); });
}

// The window stays on the list while its animation plays. A second call in that time returns
// early, so neither the animation nor the sound starts over.
void WindowController::CloseWindow() {
    if (!IsOpen() || IsClosing()) return;
    animator->Play(closingState);
    if (closingAudio) closingAudio->Play();
}

void WindowController::OnWindowClosed() {
    std::erase(OpenWindows(), this);
    windowPanel->SetActive(false);
}

// Recognised by the name of the animator's state, so the animator needs a closing state with
// exactly this name.
bool WindowController::IsClosing() const {
    return IsOpen() && animator->StateName() == closingState;
}

bool WindowController::OnBack() {
    // Read before closing begins. The result is true even for a window that is already on its way
    // out, although CloseWindow then does nothing.
    const bool wasOpen = IsOpen();
    CloseWindow();
    return wasOpen;
}
