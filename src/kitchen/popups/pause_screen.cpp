/*
 * Pauses the level while the player decides between going on and leaving. `canShow` gates the
 * pause: it is set on the first frame or, if the level has not started by then, a short while
 * after play begins. Leaving goes through the confirmation screen where the scene has one, and the
 * pause lasts across both screens until either is declined.
 */
#include "kitchen/popups/pause_screen.hpp"

#include "belko_assets/events/game_event.hpp"

namespace {
const engine::Registration<PauseScreen, ExitConfirmationScreen> registration;
constexpr float playBeforeFirstPause = 1;  // seconds
}  // namespace

void ExitConfirmationScreen::Describe(engine::Schema& schema) {
    schema.Action("ConfirmButtonClickedEventHandler", &ExitConfirmationScreen::ConfirmButtonClickedEventHandler);
}

void PauseScreen::Describe(engine::Schema& schema) {
    schema.Required("applyBoosterEvent", applyBoosterEvent);
    schema.Action("CloseButtonClickedEventHandler", &PauseScreen::CloseButtonClickedEventHandler);
    schema.Action("ExitButtonClickedEventHandler", &PauseScreen::ExitButtonClickedEventHandler);
}

void PauseScreen::OnCreate() {
    Screen().onShow.Add(this, &PauseScreen::OnShow);
    Screen().onHide.Add(this, &PauseScreen::OnHide);
    Screen().backInvoked.Add(this, &PauseScreen::Resume);
    exitConfirmationScreen = engine::FindFirst<ExitConfirmationScreen>();
}

void PauseScreen::OnFirstFrame() {
    // The exit button hides this screen without resuming, so hiding the confirmation is what sets
    // the level going again.
    if (exitConfirmationScreen) exitConfirmationScreen->Screen().onHide.Add(this, &PauseScreen::Resume);
    auto& level = LevelManager::Current();
    canShow = level.MyLevelState() != LevelManager::LevelState::NotPlaying;
    if (!canShow) level.LevelStateChangedEvent.Add(this, &PauseScreen::OnLevelStateChanged);
}

void PauseScreen::OnLevelStateChanged(LevelManager::LevelState state) {
    // Other state changes are passed over and the subscription stays. The first `playing` ends it,
    // so the delay is started just once.
    if (state != LevelManager::LevelState::playing) return;
    LevelManager::Current().LevelStateChangedEvent.RemoveAll(this);
    StartRoutine(AllowSoon());
}

engine::Routine PauseScreen::AllowSoon() {
    co_await engine::Seconds(playBeforeFirstPause);
    canShow = true;
}

void PauseScreen::OnShow() {
    if (canShow)
        LevelManager::Current().SetPause(true);
    else
        Screen().OnHidden();
}

void PauseScreen::OnHide() {
    applyBoosterEvent->Invoke();
}

void PauseScreen::CloseButtonClickedEventHandler() {
    Screen().Hide();
    Resume();
}

void PauseScreen::ExitButtonClickedEventHandler() {
    if (!exitConfirmationScreen) {
        // Without a confirmation screen the scene is left at once.
        LevelManager::Current().ExitScene();
        return;
    }
    Screen().Hide();
    exitConfirmationScreen->Screen().Show();
}
