/*
 * Decides which map tutorial is due and leads the player through its actions. Run calls
 * StartTutorial, which picks a kind by priority and starts Prepare. RunTutorialAction then takes
 * one action at a time and registers itself with the event that ends it, until Finish saves the
 * result and either looks for the next entry or stands down. OnFrame watches the current target
 * and moves on if it stays out of sight. An index into the main list and three flags are saved,
 * while MapTutorialState tells others whether a tutorial is running.
 */
#include "meta/tutorials/map_tutorial_manager.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/achievement_list_provider.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/event_records.hpp"
#include "gamedata/remote/map_records.hpp"
#include "meta/achievements/achievement_button.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"
#include "meta/map/scroll_manager.hpp"

namespace {

const engine::Registration<MapTutorialManager> registration;

const SavedInt currentTutorialIndex{"MapTutorialManagerCurrentTutorialIndex"}, updateVersion{"UpdateVersion"};
const SavedDate updateVersionDate{"UpdateVersionDate"};
const SavedBool isExtraJobTutorialFinished{"IsExtraJobTutorialFinished"},
    isEventTutorialFinished{"IsEventTutorialFinished"}, isAchievementTutorialFinished{"IsAchievementTutorialFinished"};

// Positions in newMapTutorials, counted from 0. An entry inserted before them shifts what they
// point at.
constexpr int boosterShopEntry = 8, bundleShopEntry = 10;
/// The tutorial of this level shows the one before it, which has a star to its name.
constexpr int replayLevelIndex = 11;
// Level indices run on across worlds from 0, so the second world starts at LevelList::count.
constexpr int secondWorldLevelIndex = LevelList::count;
constexpr float extraJobDelay = 1, achievementDelay = 2;  // seconds
/// Windows open, and the achievement tutorial's marker finds its row, within a frame or two.
constexpr float longestOutOfSight = 1;  // seconds

/// Each version of the list gained an entry at one level. For a player beyond it, the stored index is one short.
void UpdateTutorialVersion() {
    constexpr std::array addedAtLevel{13, 4, 40};
    // With a stored version of 1 and level index 20, the first pass adds one because 20 > 4, the
    // next adds nothing because 20 is not beyond 40, and the version ends at 3. A later call then
    // changes nothing.
    for (int version = updateVersion; version >= 0 && version < std::ssize(addedAtLevel); ++version) {
        if (PlayerInfo::LevelIndex() > addedAtLevel[version]) ++currentTutorialIndex;
        updateVersion = version + 1;
        updateVersionDate = engine::DateTime::Now();
    }
}

/// Reports the current entry, and moves on from it.
void CompleteEntry() {
    // Both numbers are reported from 1: entry index 4 at level index 6 gives "5_7". The name is
    // built before the index moves, or it would name the next entry.
    const std::string which = fmt::format("{}_{}", currentTutorialIndex.Get() + 1, PlayerInfo::LevelIndex() + 1);
    TovoAnalyticEvents::LogEvent("Tutorial:MainMenu:" + which, "Tutorial_MainMenu_" + which);
    ++currentTutorialIndex;
}

int CurrentKitchen() {
    return PlayerInfo::LevelIndex() / ExtraJobManager::levelsPerKitchen;
}

int ExtraJobLevel() {
    return ExtraJobManager::Instance().GetExtraJobIndex(CurrentKitchen());
}

}  // namespace

bool MapTutorialManager::IsTutorialRunning() {
    return MapTutorialState::Current().isRunning;
}

bool MapTutorialManager::IsAchievementTutorialRunning() {
    return MapTutorialState::Current().isAboutAchievements;
}

int MapTutorialManager::CurrentTutorialIndex() {
    return currentTutorialIndex;
}

void MapTutorialManager::Describe(engine::Schema& schema) {
    schema.Required("tutorialProvider", tutorialProvider);
    schema.Required("interactablePanel", interactablePanel);
    schema.Required("scrollRect", scrollRect);
    schema.Field("boosterScrollRect", boosterScrollRect);
    schema.Field("bundleScrollRect", bundleScrollRect);
    schema.Field("delay", delay);
    schema.Field("mapButtons", mapButtons);
    schema.Required("mapTutorial_Remote", mapTutorial_Remote);
    schema.Required("event_Remote", event_Remote);
    schema.Required("mainInfo_Remote", mainInfo_Remote);
    schema.Required("scrollManager", scrollManager);
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("openLevelWindowEvent", openLevelWindowEvent);
    schema.Field("onFinished", onFinished);
    schema.Required("newMapTutorials", newMapTutorials);
    schema.Required("extraJobTutorial", extraJobTutorial);
    schema.Required("eventTutorial", eventTutorial);
    schema.Required("achievementTutorial", achievementTutorial);
    schema.Required("newShopTutorial", newShopTutorial);
    schema.Required("newDailyBonusTutorial", newDailyBonusTutorial);
}

void MapTutorialManager::Check(std::vector<std::string>& problems) {
    // False sorts before true, so (5, false), (5, true) passes and the reverse is reported. The
    // order matters because SkipEntries looks at one entry at a time and SkipAllSoFar uses a count
    // as an index.
    const auto turn = [](const MapTutorial& tutorial) { return std::pair(tutorial.levelIndex, tutorial.secondRun); };
    if (!std::ranges::is_sorted(newMapTutorials, {}, turn))
        problems.emplace_back("map tutorials must be listed by level, and second runs after first ones");
}

void MapTutorialManager::OnCreate() {
    // The index has to be corrected before SkipEntries reads it.
    UpdateTutorialVersion();
    SkipEntries();
    // A player who is already in the second world when the event tutorial would be due has it
    // marked as finished unseen.
    if (PlayerInfo::LevelIndex() >= secondWorldLevelIndex && CanRunEventTutorial()) isEventTutorialFinished = true;
    // Announces a due tutorial before the sequence reaches this step. StartTutorial later confirms
    // or clears it.
    MapTutorialState::Current() = {.isRunning = DueKind() != Kind::none};
}

void MapTutorialManager::OnDeactivate() {
    // The state is kept outside this component, so it would go on reporting a tutorial after the
    // map has gone.
    MapTutorialState::Current() = {};
}

void MapTutorialManager::OnFrame() {
    if (!currentAction) return;
    if (IsTargetInSight()) {
        outOfSightFor = 0;
        if (!isActionShown) ShowTutorial();
        return;
    }
    // A bubble that was popped on the way here, or anything else that has gone, would hold the map for good: the
    // action has nothing left to teach.
    outOfSightFor += engine::Time::RealDelta();
    // Time adds up over an unbroken absence, since a single frame in sight resets it. At 0.25
    // seconds a frame, the fourth frame reaches 1 and moves on.
    if (outOfSightFor < longestOutOfSight) return;
    engine::Log::Info("What the map tutorial points at is out of sight; it moves on");
    RunTutorialAction();
}

bool MapTutorialManager::IsTutorialLevel() const {
    return PlayerInfo::LevelIndex() == CurrentTutorial().levelIndex;
}

bool MapTutorialManager::IsNextLevelTutorial() const {
    return PlayerInfo::LevelIndex() + 1 == CurrentTutorial().levelIndex;
}

void MapTutorialManager::SkipAllSoFar() {
    // Bringing the version up to date first keeps a later UpdateTutorialVersion from adding to the
    // index set below.
    UpdateTutorialVersion();
    // In a sorted list the number of entries up to this level is the index of the first one beyond
    // it. For entries at levels 0, 0, 3 and 7 and a player at 3, the count is 3, which is the
    // entry for 7.
    currentTutorialIndex = int(std::ranges::count_if(
        newMapTutorials, [](const MapTutorial& tutorial) { return tutorial.levelIndex <= PlayerInfo::LevelIndex(); }));
    for (const SavedBool& isFinished :
         {isExtraJobTutorialFinished, isEventTutorialFinished, isAchievementTutorialFinished})
        isFinished.Set(true);
}

engine::Routine MapTutorialManager::Run() {
    StartTutorial();
    // When one entry follows another, the state drops and rises again within a single call, so
    // this wait spans both.
    co_await engine::While(&IsTutorialRunning);
    // Counted after the pass is over, so that entries marked secondRun become due in the next one.
    ++finishedRunCount;
}

// Past the end of the list the clamp yields the last entry: with 20 entries, index 20 gives entry
// 19. Callers that must tell the difference ask IsTutorialFinished first. The list needs at least
// one entry.
const MapTutorial& MapTutorialManager::CurrentTutorial() const {
    return newMapTutorials.at(std::clamp(CurrentTutorialIndex(), 0, int(newMapTutorials.size()) - 1));
}

const MapTutorial& MapTutorialManager::TutorialOf(Kind kind) const {
    if (kind == Kind::extraJob) return extraJobTutorial;
    if (kind == Kind::event) return eventTutorial;
    if (kind == Kind::achievement) return achievementTutorial;
    // The two panel versions replace what is shown, not when: CanRunTutorial still takes level and
    // pass from the list entry, and progress stays in the same index.
    const bool isShopAPanel = mainInfo_Remote->ShopType() != 0;
    if (isShopAPanel && CurrentTutorialIndex() == boosterShopEntry) return newShopTutorial;
    if (isShopAPanel && CurrentTutorialIndex() == bundleShopEntry) return newDailyBonusTutorial;
    return CurrentTutorial();
}

// The order is the priority. RunTutorialAction asks again before each action, so a different
// answer midway breaks the tutorial off and starts over.
MapTutorialManager::Kind MapTutorialManager::DueKind() const {
    if (CanRunTutorial()) return Kind::main;
    if (CanRunExtraJobTutorial()) return Kind::extraJob;
    if (CanRunEventTutorial()) return Kind::event;
    return CanRunAchievementTutorial() ? Kind::achievement : Kind::none;
}

bool MapTutorialManager::CanRunTutorial() const {
    if (IsTutorialFinished() || !IsTutorialLevel()) return false;
    // At the first level of the second world the entry waits until the player has at least
    // LevelList::count keys.
    const bool isGateShut =
        PlayerInfo::LevelIndex() == secondWorldLevelIndex && PlayerInfo::Instance().AllKeys() < secondWorldLevelIndex;
    // The first pass of a visit takes entries with secondRun false, later passes those with true.
    return !isGateShut && CurrentTutorial().secondRun == (finishedRunCount > 0);
}

bool MapTutorialManager::CanRunExtraJobTutorial() const {
    // Stays back at the level of the current main entry, even while that entry is waiting for its
    // second run.
    return !isExtraJobTutorialFinished && !IsTutorialLevel() &&
           ExtraJobManager::Instance().HasExtraJob(CurrentKitchen()) &&
           mapTutorial_Remote->IsExtraJobTutorialAvailable();
}

bool MapTutorialManager::CanRunEventTutorial() const {
    // The record's bounds count levels from 1. With a start of 5, a notice level of 8 and an end
    // of 20, the tutorial can run from level index 7 to 19.
    const int level = PlayerInfo::LevelIndex() + 1;
    return !isEventTutorialFinished && event_Remote->IsEnabled() && level <= event_Remote->EndLevel() &&
           level >= std::max(event_Remote->StartLevel(), event_Remote->NoticeLevel());
}

bool MapTutorialManager::CanRunAchievementTutorial() const {
    // Once running, it stays due even if its conditions change, for example if the unlocked list
    // empties midway. StartTutorial clears this state before it asks, so a fresh start is still
    // tested in full.
    if (IsAchievementTutorialRunning()) return true;
    return !isAchievementTutorialFinished && !IsTutorialLevel() && engine::FindFirst<AchievementButton>() &&
           !AchievementListProvider::Instance()->GetAchievementList().GetUnlockedAchievements().empty();
}

void MapTutorialManager::SkipEntries() {
    // An entry that the player has got ahead of would stall the list for good, and the upgrade button with it.
    const int shownWorldStart = (CurrentWorld::Instance().CurrentWorldNumber() - 1) * LevelList::count;
    // An entry at the first level of the world on display also counts as missed; for world 2 that
    // is level index LevelList::count. World 1 starts at 0, and the test above 0 keeps its opening
    // entries.
    const auto isMissed = [&](int levelIndex) {
        return levelIndex < PlayerInfo::LevelIndex() || (levelIndex == shownWorldStart && levelIndex > 0);
    };
    // Missed entries are dropped without a report, while those disabled remotely are reported as
    // complete, and not before the player is at their level. Each pass advances the index or
    // leaves the loop.
    while (!IsTutorialFinished()) {
        if (isMissed(CurrentTutorial().levelIndex))
            ++currentTutorialIndex;
        else if (IsTutorialLevel() &&
                 std::ranges::count(mapTutorial_Remote->DisabledTutorials(), CurrentTutorialIndex()))
            CompleteEntry();
        else
            break;
    }
}

void MapTutorialManager::StartTutorial() {
    engine::Log::Info("StartTutorial");
    SkipEntries();
    // Clears up after a tutorial that was broken off, and has to come before DueKind, which would
    // otherwise take a running achievement tutorial as still due.
    StandDown();
    runningKind = DueKind();
    if (runningKind == Kind::none) return;
    // Set before Prepare begins its delay, so that Run keeps waiting through it.
    MapTutorialState::Current() = {.isRunning = true, .isAboutAchievements = runningKind == Kind::achievement};
    StartRoutine(Prepare(runningKind));
}

engine::Routine MapTutorialManager::Prepare(Kind kind) {
    // Keeps the map from being tapped until ShowTutorial lifts the panel.
    interactablePanel->SetActive(true);
    co_await engine::Seconds(kind == Kind::extraJob      ? extraJobDelay
                             : kind == Kind::achievement ? achievementDelay
                                                         : delay);

    // Whatever the player has opened or dragged in the meantime must not hide what the tutorial points at.
    for (WindowController* window : engine::FindAll<WindowController>()) window->CloseWindow();
    scrollRect->StopMovement();
    if (kind == Kind::main) scrollManager->SetDefaultPosition();
    if (kind == Kind::main && TutorialOf(kind).openLevelWindow) OpenLevelWindow();

    // The extra job's level may be anywhere on the map, so its first action waits until the scroll
    // reports its end.
    if (kind == Kind::extraJob)
        scrollManager->Scroll(ExtraJobLevel(), [this] { RunTutorialAction(); });
    else
        RunTutorialAction();
}

void MapTutorialManager::OpenLevelWindow() const {
    const int newest = PlayerInfo::LevelIndex();
    if (newest == replayLevelIndex)
        levelButtonsManager->SetLevel(newest - 1, 1);
    else
        levelButtonsManager->SetLevel(newest, 0);
    // Raised after SetLevel, so that the window opens on the level chosen above.
    openLevelWindowEvent->Raise();
}

void MapTutorialManager::RunTutorialAction() {
    if (DueKind() != runningKind) return StartTutorial();  // a remote record has changed under it

    const auto& actions = TutorialOf(runningKind).tutorialActions;
    // Moves on at each call: with two actions the calls see 0, 1 and then 2, which finishes the
    // tutorial.
    const int index = currentTutorialActionIndex++;
    if (index >= std::ssize(actions)) return Finish(runningKind);

    scrollRect->SetHorizontal(false);
    if (runningKind == Kind::main) HoldShopStill(index);
    WaitFor(actions[index].goNextTutorialAction);
    ShowWhenInSight(actions[index]);
}

void MapTutorialManager::ShowWhenInSight(MapTutorial::TutorialAction action) {
    // The level is known only at run time, so the target is filled into this copy and the authored
    // action stays as it was. Each action of the extra job tutorial needs at least one visible
    // area, or `at` throws.
    if (runningKind == Kind::extraJob)
        action.visibleAreas.at(0).target = scrollManager->GetLevelTransform(ExtraJobLevel());
    currentAction = std::move(action);
    isActionShown = false;
    outOfSightFor = 0;
    if (IsTargetInSight()) return ShowTutorial();
    // Until then the player sees the map, without a hand that points at the wrong place, and cannot tap it.
    tutorialProvider->HideMessage();
    tutorialProvider->HideAllVisibleAreas();
    interactablePanel->SetActive(true);
}

// Needs currentAction to be set. It is called at once if the target is in sight, or else by
// OnFrame on the first frame that it is.
void MapTutorialManager::ShowTutorial() {
    const MapTutorial::TutorialAction& action = *currentAction;
    isActionShown = true;
    interactablePanel->SetActive(false);
    tutorialProvider->ShowVisibleAreas(action.visibleAreas);
    if (action.localizedMessageContent)
        tutorialProvider->ShowMessage(action.localizedMessageContent.Translate(), action.messageTarget.Get());
    else
        tutorialProvider->HideMessage();
    tutorialProvider->SetBackground(true, 1);
}

bool MapTutorialManager::IsTargetInSight() const {
    // An action without holes is read, and the background takes it on.
    if (currentAction->visibleAreas.empty()) return true;
    // One area in sight is enough. If none has a target, the action never counts as in sight and
    // is passed over after longestOutOfSight.
    return std::ranges::any_of(currentAction->visibleAreas, [](const TutorialVisibleArea::Properties& area) {
        return area.target && area.target->IsActive() && engine::Screen::Area().Contains(area.target->WorldPosition());
    });
}

void MapTutorialManager::HoldShopStill(int actionIndex) {
    const int entry = CurrentTutorialIndex();
    if (entry != boosterShopEntry && entry != bundleShopEntry) return;
    for (const auto& button : mapButtons) button->SetInteractable(false);
    // The second action points into the page's list.
    const auto& list = entry == boosterShopEntry ? boosterScrollRect : bundleScrollRect;
    // Index 1 is the second action; the list is locked for it and scrolls again for the others.
    // StandDown frees both lists and the map buttons.
    if (list) list->SetVertical(actionIndex != 1);
}

void MapTutorialManager::WaitFor(engine::Asset<GameEvent> event) {
    // At most one event is awaited. Were the old one left registered, raising it again would skip
    // an action. A null event just cancels the wait.
    if (awaitedEvent) awaitedEvent->UnRegister(this, &MapTutorialManager::RunTutorialAction);
    awaitedEvent = std::move(event);
    if (awaitedEvent) awaitedEvent->Register(this, &MapTutorialManager::RunTutorialAction);
}

void MapTutorialManager::Finish(Kind kind) {
    // Progress is saved before StartTutorial asks what is due, or the same entry would be chosen
    // again.
    if (kind == Kind::main) CompleteEntry();
    if (kind == Kind::extraJob) isExtraJobTutorialFinished = true;
    if (kind == Kind::event) isEventTutorialFinished = true;
    if (kind == Kind::achievement) isAchievementTutorialFinished = true;

    // An entry of the main list may be followed by another at once.
    if (kind == Kind::main)
        StartTutorial();
    else
        StandDown();
    // After a main entry, the next tutorial may already have been started when this is invoked.
    onFinished.Invoke();
}

void MapTutorialManager::StandDown() {
    MapTutorialState::Current() = {};
    // The state above is cleared even when nothing was running, since OnCreate may have announced
    // a tutorial that is no longer due. The rest undoes what a running tutorial changed, so it is
    // skipped then.
    if (std::exchange(runningKind, Kind::none) == Kind::none) return;
    currentTutorialActionIndex = 0;
    currentAction.reset();
    WaitFor(nullptr);
    tutorialProvider->HideMessage();
    tutorialProvider->HideAllVisibleAreas();
    interactablePanel->SetActive(false);
    scrollRect->SetHorizontal(true);
    for (const auto& button : mapButtons) button->SetInteractable(true);
    for (const auto& list : {boosterScrollRect, bundleScrollRect})
        if (list) list->SetVertical(true);
}
