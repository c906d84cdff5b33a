/*
 * Runs the event world's map. LevelButtonsManager_Event opens the first level once, draws each
 * button from its level's state and makes a clicked level the current one. ScrollManager_Event
 * chooses where the map starts and, after a win, glides to the newest level, using the manager's
 * SetLevel to prepare it. One zero-based index addresses the button, the level list entry and the
 * level state, so their orders must agree.
 */
#include "meta/event_world/event_world_map.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/map_scroll_rect.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

namespace {

const engine::Registration<LevelButtonsManager_Event, ScrollManager_Event> registration;

constexpr float defaultScrollTime = 1.5f, waitAfterWin = 0.5f;

}  // namespace

void LevelButtonsManager_Event::Describe(engine::Schema& schema) {
    schema.Required("arranger", arranger);
    schema.Required("levelList", levelList);
    schema.Required("onLevelButtonClicked", onLevelButtonClicked);
    schema.Field("eventWorldIndex", eventWorldIndex);
}

void LevelButtonsManager_Event::OnCreate() {
    // Comes first, so that the buttons are drawn from the states it has just advanced.
    OpenFirstLevelOnce();
    UpdateLevelButtonsStates();
}

void LevelButtonsManager_Event::OnActivate() {
    // Set on the type and not on each button, so the index passed in tells which level was
    // clicked.
    LevelButton_Event::SetOnClicked(this, [this](int levelIndex, int state) { OnClick(levelIndex, state); });
}

void LevelButtonsManager_Event::OpenFirstLevelOnce() const {
    // Each event world has its own flag, such as "IsFirstLaunch_Event_0", and the default of true
    // makes a missing save count as a first launch.
    SavedBool isFirstLaunch{fmt::format("IsFirstLaunch_Event_{}", eventWorldIndex), true};
    if (!isFirstLaunch.Get()) return;
    // Two steps open a level, and one shows it locked.
    for (const int level : {0, 0, 1}) LevelStateManager::GoNextEventLevelState(level);
    // Without this the steps would be taken again on the next creation and push both levels
    // further on.
    isFirstLaunch.Set(false);
}

void LevelButtonsManager_Event::UpdateLevelButtonsStates() {
    for (int i = 0; i < std::ssize(LevelButtons()); ++i) UpdateLevelButtonState(i);
}

void LevelButtonsManager_Event::UpdateLevelButtonState(int levelIndex) {
    LevelButtons().at(levelIndex)->UpdateUI(levelIndex, GetLevelButtonState(levelIndex));
}

// The comparisons rest on the declared order of LevelState, so a state inserted there can change
// which buttons show or react. A locked level is visible but cannot be pressed, and a new one can
// be pressed and animates.
LevelButton_Event::State LevelButtonsManager_Event::GetLevelButtonState(int levelIndex) {
    const LevelState state = LevelStateManager::GetEventLevelState(levelIndex);
    return {.levelState = state,
            .sprite = LevelStateManager::Instance().GetLevelButtonSprite(state),
            .isEnabled = state >= LevelState::Locked,
            .interActable = state >= LevelState::NewLevel && state <= LevelState::TwoStars,
            .isAnimating = state == LevelState::NewLevel};
}

void LevelButtonsManager_Event::OnClick(int levelIndex, int levelStateNumber) {
    // The level becomes current before the event is raised, so listeners already find it.
    SetLevel(levelIndex, levelStateNumber);
    onLevelButtonClicked->Raise();
}

void LevelButtonsManager_Event::SetLevel(int levelIndex, int levelStateNumber) {
    Level& level = *levelList->Levels().at(levelIndex);
    CurrentLevelDefiner::Instance().SetCurrentLevel(level, levelIndex, levelStateNumber, true);
}

void ScrollManager_Event::Describe(engine::Schema& schema) {
    schema.Required("scrollRect", scrollRect);
    schema.Field("speed", speed);
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("openLevelWindowEvent", openLevelWindowEvent);
}

void ScrollManager_Event::OnFirstFrame() {
    const int newest = PlayerInfo::Instance().EventLevelIndex();
    // Winning with newest at 4 starts the map at 3 and then moves to 4. Index 0 has no earlier
    // level to start from, and newest equal to eventLevelCount has no button, so that case rests
    // on the last one.
    const bool movesOn = LevelResultManager::LastResult() == LevelResultManager::ResultState::Win && newest > 0 &&
                         newest < PlayerInfo::eventLevelCount && !MapTutorialManager::IsTutorialRunning();
    SetPosition(movesOn ? newest - 1 : std::min(newest, PlayerInfo::eventLevelCount - 1));
    if (movesOn) CallAfter(waitAfterWin, [this] { GoNewestLevel(); });
}

engine::Object& ScrollManager_Event::GetLevelTransform(int levelIndex) const {
    return levelButtonsManager->LevelButtons().at(levelIndex)->Owner();
}

float ScrollManager_Event::GetPosition(int levelIndex) const {
    return scrollRect->PositionOf(GetLevelTransform(levelIndex));
}

void ScrollManager_Event::SetPosition(int levelIndex) {
    scrollRect->SetPosition(GetPosition(levelIndex));
}

void ScrollManager_Event::Scroll(int levelIndex, std::function<void()> onReachedDestination) {
    StartRoutine(ScrollTo(levelIndex, std::move(onReachedDestination)));
}

// The callback is taken by value because the routine outlives the call to Scroll that started it.
engine::Routine ScrollManager_Event::ScrollTo(int levelIndex, std::function<void()> onReachedDestination) {
    co_await scrollRect->Glide(GetPosition(levelIndex), defaultScrollTime, speed);
    // Settles on the exact position, measured again after the glide.
    SetPosition(levelIndex);
    // Empty by default, and calling an empty std::function would throw.
    if (onReachedDestination) onReachedDestination();
}

void ScrollManager_Event::GoNewestLevel() {
    // Asked again because a tutorial may have started during the wait after the win.
    if (MapTutorialManager::IsTutorialRunning()) return;
    const int newest = PlayerInfo::Instance().EventLevelIndex();
    // A level window already on screen keeps its level; replacing the current one would change it
    // underneath. The newest index must have a button here, which OnFirstFrame ensures before
    // scheduling this call.
    if (!LevelWindow::IsShown())
        levelButtonsManager->SetLevel(newest, int(LevelStateManager::GetEventLevelState(newest)));
    if (!WindowController::IsWindowOpen()) openLevelWindowEvent->Raise();
    Scroll(newest);
}
