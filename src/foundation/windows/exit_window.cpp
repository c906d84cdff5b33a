/*
 * Turns the back key into closing or opening a window, and offers an action that quits the game.
 * BackButton raises an event asset when the key is pressed and no blocker objects; an
 * ExitWindowController listening to that event then runs ChangeState.
 */
#include "foundation/windows/exit_window.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/screens/back_key_cover.hpp"
#include "engine/core/application.hpp"

namespace {
const engine::Registration<BackButton, ExitWindowController, ExitGameButton> registration;
}

void BackButton::Describe(engine::Schema& schema) {
    schema.Required("onBackButtonClicked", onBackButtonClicked);
    schema.Field("blockers", blockers);
}

void BackButton::OnFrame() {
    if (!BackKeyCover::WasPressedInScene()) return;
    if (std::ranges::none_of(blockers, [](const auto& blocker) { return blocker->BlocksBackKey(); }))
        onBackButtonClicked->Raise();
}

// The topmost window can be this one, so a second press closes the exit window again. A window
// still playing its closing animation remains topmost, and a press during that time changes
// nothing.
void ExitWindowController::ChangeState() {
    if (auto* window = Topmost())
        window->CloseWindow();
    else
        OpenWindow();
}

void ExitGameButton::Describe(engine::Schema& schema) {
    schema.Action("ExitGame", &ExitGameButton::ExitGame);
}

void ExitGameButton::ExitGame() {
    engine::Application::Current().Quit();
}
