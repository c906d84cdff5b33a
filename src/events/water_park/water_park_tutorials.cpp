/*
 * Plays authored tutorials as steps of the map's sequence. The shared step raises an event to
 * start one, waits for the closing event to set a flag, and then stores that it has run. The
 * derived steps supply that stored value and judge from the level indexes when they are due.
 */
#include "events/water_park/water_park_tutorials.hpp"

#include "belko_assets/events/game_event.hpp"
#include "events/water_park/water_park_data.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/map_scroll_rect.hpp"

namespace {
const engine::Registration<WaterParkOnboardingTutorialManager, WaterParkLeaderboardTutorialManager,
                           WaterParkEndlessTutorialManager>
    registration;
}

void WaterParkTutorialStep::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("runTutorialEvent", runTutorialEvent);
    schema.Required("tutorialFinishedEvent", tutorialFinishedEvent);
    schema.Field("levelIndex", levelIndex);
    schema.Field("scrollRect", scrollRect);
}

void WaterParkTutorialStep::OnCreate() {
    tutorialFinishedEvent->Register(this, [this] { isFinished = true; });
}

engine::Routine WaterParkTutorialStep::Run() {
    if (scrollRect) scrollRect->SetHorizontal(false);
    // Cleared before the event is raised, so that a closing event raised at once still counts.
    isFinished = false;
    runTutorialEvent->Raise();
    co_await engine::Until([this] { return isFinished; });
    if (scrollRect) scrollRect->SetHorizontal(true);
    // Stored after the wait, so a tutorial that is cut short stays unrun.
    HasRun() = true;
}

bool WaterParkOnboardingTutorialManager::IsDue() const {
    // With index 1, a player at 1 whose highest is 3 has fallen back, and is not shown this.
    return data->CurrentLevelIndex() == levelIndex && data->HighestLevelIndex() == levelIndex;
}

const PrefBool& WaterParkOnboardingTutorialManager::HasRun() const {
    return data->HasRunOnboardingTutorial;
}

engine::Routine WaterParkLeaderboardTutorialManager::Run() {
    co_await engine::While(LevelWindow::IsShown);
    co_await WaterParkTutorialStep::Run();
}

bool WaterParkLeaderboardTutorialManager::IsDue() const {
    return data->CurrentLevelIndex() >= levelIndex && data->HighestLevelIndex() == data->CurrentLevelIndex();
}

const PrefBool& WaterParkLeaderboardTutorialManager::HasRun() const {
    return data->HasRunLeaderboardTutorial;
}

bool WaterParkEndlessTutorialManager::IsDue() const {
    // With 20 levels the current index must be exactly 20, and a loss recorded at 20 rules it out.
    return data->CurrentLevelIndex() == data->LevelCount() && data->HighestLostLevelIndex < data->CurrentLevelIndex();
}

const PrefBool& WaterParkEndlessTutorialManager::HasRun() const {
    return data->HasRunEndlessTutorial;
}
