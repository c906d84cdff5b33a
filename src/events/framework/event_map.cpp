/*
 * Drives an event's own map from the event's current level index. That index decides how the
 * buttons look, where the map scrolls to and which level is put into the shared level holder.
 * Opening the level window takes two steps in a fixed order: the level is chosen first, then the
 * window's event is raised. The finder puts a scroll between the two.
 */
#include "events/framework/event_map.hpp"

#include "belko_assets/events/game_event.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/map_scroll_rect.hpp"

namespace {
const engine::Registration<LevelButtonsManager_IGE, ScrollManager_IGE, LevelFinder_IGE> registration;
}

void ChooseEventLevel(Level* level, int levelIndex) {
    CurrentLevelHolder& holder = CurrentLevelHolder::Instance();
    // The index is stored even when there is no level to go with it, as happens once all are won.
    CurrentLevelHolder::SetLevelIndex(levelIndex);
    if (level)
        holder.SetLevel(*level);
    else
        holder.ClearLevel();
    holder.SetSubLevelIndex(0);
    holder.SetIsExtraLevel(false);
}

void LevelButtonsManager_IGE::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("arranger", arranger);
    schema.Required("levelList", levelList);
    schema.Required("openLevelWindowEvent", openLevelWindowEvent);
}

void LevelButtonsManager_IGE::OnActivate() {
    LevelButton::SetOnClicked(this, [this](int levelIndex, int levelState) { OnClick(levelIndex, levelState); });
}

void LevelButtonsManager_IGE::UpdateLevelButtonsStates() {
    for (int i = 0; i < std::ssize(LevelButtons()); ++i) UpdateLevelButtonState(i);
}

void LevelButtonsManager_IGE::UpdateLevelButtonState(int levelIndex) {
    LevelButtons().at(levelIndex)->UpdateUI(levelIndex, GetLevelButtonState(levelIndex));
}

// With groups of five and current level 7, buttons 0 to 6 show one star, 7 is new and can be
// pressed, 8 and 9 are locked but enabled, and 10 onwards are disabled. Once the index equals the
// level count, no button is current.
LevelButton::State LevelButtonsManager_IGE::GetLevelButtonState(int levelIndex) const {
    const int current = data->CurrentLevelIndex();
    const bool isCurrent = levelIndex == current;
    const LevelState state = isCurrent              ? LevelState::NewLevel
                             : levelIndex < current ? LevelState::OneStar
                                                    : LevelState::Locked;
    return {.levelState = state,
            .sprite = LevelStateManager::Instance().GetLevelButtonSprite(state),
            .isEnabled = data->GetLevelGroupIndex(levelIndex) <= data->GetCurrentLevelGroupIndex(),
            .interActable = isCurrent,
            .isAnimating = isCurrent};
}

void LevelButtonsManager_IGE::OnClick(int levelIndex, int) {
    // Compares with the data at the moment of the click, so a button drawn before the level moved
    // on opens nothing.
    if (levelIndex != data->CurrentLevelIndex()) return;
    SetLevel();
    openLevelWindowEvent->Raise();
}

void LevelButtonsManager_IGE::SetLevel() {
    const int index = data->CurrentLevelIndex();
    ChooseEventLevel(index >= 0 && index < data->LevelCount() ? levelList->Levels().at(index).Get() : nullptr, index);
}

void ScrollManager_IGE::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("scrollRect", scrollRect);
    schema.Field("speed", speed);
    schema.Required("scrollTimePerDistance", scrollTimePerDistance);
    schema.Required("levelButtonsManager", levelButtonsManager);
}

void ScrollManager_IGE::SetPosition() {
    scrollRect->SetPosition(GetPosition(data->CurrentLevelIndex()));
}

float ScrollManager_IGE::GetPosition(int levelIndex) const {
    // After the last win the index is one past the buttons: with 20 levels, 20 becomes 19 and the
    // map rests on the last one.
    const int index = std::clamp(levelIndex, 0, data->LevelCount() - 1);
    return scrollRect->PositionOf(levelButtonsManager->LevelButtons().at(index)->Owner());
}

void ScrollManager_IGE::Scroll(std::function<void()> onFinished) {
    scrolling.Stop();
    scrolling = StartRoutine(ScrollRoutine(std::move(onFinished)));
}

engine::Routine ScrollManager_IGE::ScrollRoutine(std::function<void()> onFinished) {
    const float end = GetPosition(data->CurrentLevelIndex());
    // The glide's duration comes from the curve, by the distance still to go from the present
    // position.
    co_await scrollRect->Glide(end, scrollTimePerDistance.Evaluate(std::abs(end - scrollRect->Position())), speed);
    co_await engine::Seconds(0.2f);
    // Works out the position afresh, so the map ends on the current level whatever moved during
    // the glide and the pause.
    SetPosition();
    if (onFinished) onFinished();
}

void LevelFinder_IGE::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("openLevelWindowEvent", openLevelWindowEvent);
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("scrollManager", scrollManager);
    schema.Action("FindLevel", &LevelFinder_IGE::FindLevel);
}

// The window's event is raised inside the scroll routine, so it has gone out by the time the first
// wait ends. Without that wait the second would find no window yet and end the step early.
engine::Routine LevelFinder_IGE::Run() {
    FindLevel();
    co_await engine::While([this] { return scrollManager->IsScrolling(); });
    co_await engine::While(LevelWindow::IsShown);
}

void LevelFinder_IGE::FindLevel() {
    levelButtonsManager->SetLevel();
    // With no level left the map still scrolls to its end, but the empty callback opens no window.
    if (CanRun())
        scrollManager->Scroll([event = openLevelWindowEvent] { event->Raise(); });
    else
        scrollManager->Scroll({});
}
