#pragma once

#include <optional>
#include <vector>

#include "belko_assets/screens/gameplay_back_button.hpp"
#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"
#include "meta/tutorials/map_tutorial.hpp"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine
class Event_Remote;
class LevelButtonsManager_Normal;
class MainInfo_RemoteConfigData;
class MapTutorial_Remote;
class ScrollManager;
class TutorialProvider;

/// Teaches the map's features. While a tutorial runs, everything else on the map holds back its own navigation.
class MapTutorialManager : public engine::Component, public ISequenceStep, public BackKeyBlocker {
public:
    /// True from the moment that a tutorial is due, which may be long before the sequence gets to it.
    static bool IsTutorialRunning();
    static bool IsAchievementTutorialRunning();
    /// The position, in the main list, of the next tutorial.
    static int CurrentTutorialIndex();

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Whether the next tutorial belongs to the player's newest level.
    bool IsTutorialLevel() const;
    bool IsNextLevelTutorial() const;
    bool IsTutorialFinished() const { return CurrentTutorialIndex() >= std::ssize(newMapTutorials); }
    /// Books as seen every tutorial up to the player's newest level, and the three that run once.
    void SkipAllSoFar();

    bool CanRun() const override { return true; }
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;
    bool BlocksBackKey() const override { return IsTutorialRunning(); }

private:
    /// By priority.
    enum class Kind { main, extraJob, event, achievement, none };

    const MapTutorial& CurrentTutorial() const;
    const MapTutorial& TutorialOf(Kind kind) const;
    Kind DueKind() const;
    bool CanRunTutorial() const;
    bool CanRunExtraJobTutorial() const;
    bool CanRunEventTutorial() const;
    bool CanRunAchievementTutorial() const;
    /// Moves on past the entries that will never be shown.
    void SkipEntries();

    void StartTutorial();
    engine::Routine Prepare(Kind kind);
    void OpenLevelWindow() const;
    void RunTutorialAction();
    /// Shows the action as soon as what it points at is in sight.
    void ShowWhenInSight(MapTutorial::TutorialAction action);
    void ShowTutorial();
    /// Whether the current action points at something that the player can see, or at nothing.
    bool IsTargetInSight() const;
    void HoldShopStill(int actionIndex);
    void WaitFor(engine::Asset<GameEvent> event);
    void Finish(Kind kind);
    /// Gives the map back to the player.
    void StandDown();

    engine::Ref<TutorialProvider> tutorialProvider;
    /// Blocks all taps until a tutorial's first action.
    engine::Ref<engine::Object> interactablePanel;
    engine::Ref<engine::ScrollView> scrollRect, boosterScrollRect, bundleScrollRect;
    float delay = 0.5f;  // seconds
    /// Switched off during the two shop tutorials.
    std::vector<engine::Ref<engine::Button>> mapButtons;
    engine::Asset<MapTutorial_Remote> mapTutorial_Remote;
    engine::Asset<Event_Remote> event_Remote;
    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;
    engine::Ref<ScrollManager> scrollManager;
    engine::Ref<LevelButtonsManager_Normal> levelButtonsManager;
    engine::Asset<GameEvent> openLevelWindowEvent;
    engine::ActionList<> onFinished;

    std::vector<MapTutorial> newMapTutorials;
    MapTutorial extraJobTutorial, eventTutorial, achievementTutorial;
    /// Stand in for the two shop tutorials when the shop is a panel.
    MapTutorial newShopTutorial, newDailyBonusTutorial;

    Kind runningKind = Kind::none;
    engine::Asset<GameEvent> awaitedEvent;
    int currentTutorialActionIndex = 0, finishedRunCount = 0;
    /// The action that is shown, or that waits for its target to come into sight.
    std::optional<MapTutorial::TutorialAction> currentAction;
    bool isActionShown = false;
    float outOfSightFor = 0;  // seconds
};
