/*
 * Each activation takes the chosen sub-level from `CurrentLevelHolder`, passes it to the booster
 * and target managers, and raises `Enabled` last, so that listeners meet a window already filled
 * in. From there `LaunchLevel` pays the energy, has the chosen boosters switched on and loads a
 * kitchen scene, while `LoadUpgradeScene` leaves for the upgrades. A level has to be chosen before
 * the window is activated.
 */
#include "meta/level_window/level_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/level_window/level_window_boosters.hpp"
#include "meta/level_window/level_window_targets.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

namespace {

const engine::Registration<LevelWindow, LevelWindow_Title> registration;

/// Between these two the upgrade hint always shows; later, only after a loss.
constexpr int firstHintedLevel = 5, firstUnhintedLevel = 15;

// Closing does not empty this, which is why `IsShown` also asks whether the window is still live.
struct LastOpened {
    engine::Ref<LevelWindow> window;
};

// Goes by the level's first sub-level, whichever one is due to be played, and needs a level to be
// chosen.
const KitchenInfo& ChosenKitchen() {
    const CurrentLevelHolder& chosen = CurrentLevelHolder::Instance();
    return chosen.Level()->GetSubLevel(0)->MyKitchenInfo();
}

}  // namespace

bool LevelWindow::IsShown() {
    const auto& window = engine::Slot<LastOpened>().window;
    return window && window->IsLive();
}

void LevelWindow::Describe(engine::Schema& schema) {
    schema.Required("boostersManager", boostersManager);
    schema.Required("targetsManager", targetsManager);
    schema.Required("extraJobBanner", extraJobBanner);
    schema.Required("upgradeButton", upgradeButton);
    schema.Required("upgredePopup", upgredePopup);
    schema.Field("upgradeTutorialIndex", upgradeTutorialIndex);
    schema.Required("goNextTutorialEvent", goNextTutorialEvent);
    schema.Action("LaunchLevel", &LevelWindow::LaunchLevel);
    schema.Action("LoadUpgradeScene", &LevelWindow::LoadUpgradeScene);
}

void LevelWindow::OnCreate() {
    mapTutorialManager = engine::FindFirst<MapTutorialManager>();
}

void LevelWindow::OnActivate() {
    engine::Slot<LastOpened>().window = this;
    const CurrentLevelHolder& chosen = CurrentLevelHolder::Instance();
    const SubLevel* subLevel = chosen.CurrentSubLevel();
    // Both managers take the sub-level by reference, so a missing one has to stop the opening
    // here.
    if (!subLevel) throw std::logic_error("the level window was opened with no level chosen");

    upgradeButton->SetActive(OffersUpgrades());
    extraJobBanner->SetActive(chosen.IsExtraLevel());
    boostersManager->OnEnabled(*subLevel);
    targetsManager->OnEnabled(*subLevel);
    upgredePopup->SetActive(ShouldHintAtUpgrades());
    Enabled.Raise();
}

// With `upgradeTutorialIndex` at 4, a tutorial index of 3 hides the button and 5 shows it. At 4
// itself it shows only if a map tutorial manager was found and reports a tutorial level.
bool LevelWindow::OffersUpgrades() const {
    const int tutorialIndex = MapTutorialManager::CurrentTutorialIndex();
    if (tutorialIndex != upgradeTutorialIndex) return tutorialIndex > upgradeTutorialIndex;
    return mapTutorialManager && mapTutorialManager->IsTutorialLevel();
}

// At a newest index of 14 the last result does not matter, while 15 needs a loss. A chosen kitchen
// that is fully upgraded silences the hint in both ranges.
bool LevelWindow::ShouldHintAtUpgrades() {
    const int newest = PlayerInfo::LevelIndex();
    return newest >= firstHintedLevel && !KitchenUpgradeInfo::GetFullyUpgraded(ChosenKitchen().Index()) &&
           (newest < firstUnhintedLevel || LevelResultManager::LastResult() == LevelResultManager::ResultState::Lose);
}

void LevelWindow::LaunchLevel() {
    goNextTutorialEvent->Raise();
    // Asked before `Use()`, so that the loader is told how things stood when the energy was taken.
    const bool spendsEnergy = !Energy::Instance().IsUnlimited();
    // A refusal ends the launch before any booster is enabled, though the tutorial event has gone
    // out by then.
    if (!Energy::Instance().Use()) return;
    boostersManager->SetBoostersEnabledState();
    LoadingManager::LoadScene(ChosenKitchen().IsEventKitchen() ? GameScene::Kitchen_Event_1 : GameScene::Kitchen,
                              {.energy = spendsEnergy, .boosters = true});
}

void LevelWindow::LoadUpgradeScene() {
    goNextTutorialEvent->Raise();
    TovoAnalyticEvents::Firebase_ExtraInfo("UpgradeButton_MainMenu");
    LoadingManager::LoadScene(GameScene::Upgrade);
}

void LevelWindow_Title::Describe(engine::Schema& schema) {
    schema.Required("text", text);
}

void LevelWindow_Title::SetText() {
    // Indices count from zero and the text from one, so level index 0 reads as 1.
    text->SetParameter("LevelIndex", CurrentLevelHolder::LevelIndex() + 1);
    text->SetParameter("SubLevelIndex", CurrentLevelHolder::Instance().SubLevelIndex() + 1);
}
