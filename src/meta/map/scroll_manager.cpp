/*
 * Chooses the map's opening position and then moves it on to the next goal. OnFirstFrame sets the
 * position from the scene the player came from and the last result; Run, as a step of a sequence,
 * then schedules one delayed move. Chest and restaurant events schedule moves through the same
 * handle, so they share one pending move with Run. Moves end in Scroll, directly or through
 * LevelFinder, and Scroll keeps a single scroll going at a time. The position is saved on
 * deactivation for the next map to pick up.
 */
#include "meta/map/scroll_manager.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/level_buttons_manager_normal.hpp"
#include "meta/map/level_finder.hpp"
#include "meta/map/map_scroll_rect.hpp"
#include "meta/restaurants/restaurant_building.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

namespace {

const engine::Registration<ScrollManager> registration;

constexpr int levelsPerKitchen = ExtraJobManager::levelsPerKitchen;
constexpr float restAfterScroll = 0.2f, waitAfterChest = 1.4f, waitAfterRestaurant = 1;

// Kept in an engine slot rather than in the component, so that the next map's ScrollManager can
// read what this one wrote in OnDeactivate.
struct PreviousPosition {
    float value = 0;
};

// Measured against the level before the newest, so that a win which opens a new kitchen does not
// make the one just played an earlier one. If a kitchen had 10 levels, playing 19 and opening 20
// would compare 1 with 1 and give false.
bool PlayedAnEarlierKitchen() {
    return CurrentLevelHolder::LevelIndex() / levelsPerKitchen < (PlayerInfo::LevelIndex() - 1) / levelsPerKitchen;
}

// False once the newest level has caught up with the chest's index; from there the player needs
// key cards, or the chest, to go on.
bool ChunkHasNewLevel() {
    return PlayerInfo::LevelIndex() < PlayerInfo::Instance().ChestLevelIndex();
}

}  // namespace

void ScrollManager::Describe(engine::Schema& schema) {
    schema.Required("scrollRect", scrollRect);
    schema.Field("speed", speed);
    schema.Field("scrollTimePerDistance", scrollTimePerDistance);
    schema.Required("levelButtonsManager", levelButtonsManager);
    schema.Required("levelFinder", levelFinder);
    schema.Required("openLevelWindowEvent", openLevelWindowEvent);
    schema.Required("onChestRewardCollected", onChestRewardCollected);
    schema.Required("onNewRestaurantUnlocked", onNewRestaurantUnlocked);
    schema.Field("delay", delay);
}

void ScrollManager::OnActivate() {
    onChestRewardCollected->Register(this, &ScrollManager::OnChestUnlocked);
    onNewRestaurantUnlocked->Register(this, &ScrollManager::OnRestaurantUnlocked);
}

void ScrollManager::OnDeactivate() {
    onChestRewardCollected->UnRegister(this, &ScrollManager::OnChestUnlocked);
    onNewRestaurantUnlocked->UnRegister(this, &ScrollManager::OnRestaurantUnlocked);
    engine::Slot<PreviousPosition>().value = scrollRect->Position();
}

void ScrollManager::OnFirstFrame() {
    const GameScene previous = LoadingManager::PreviousScene();
    if (previous == GameScene::Upgrade && !MapTutorialManager::IsTutorialRunning())
        SetPreviousPosition();
    else if (previous == GameScene::Kitchen && !MapTutorialManager::IsTutorialRunning())
        OpenAfterKitchen();
    else
        SetDefaultPosition();
}

// After a win at the front of progress the map opens on the level before the newest, which leaves
// a visible step for Run to scroll. That level may belong to the previous world, where ButtonOf
// would answer with an unrelated button, hence the IsInWorld test.
void ScrollManager::OpenAfterKitchen() {
    const bool hasWon = LevelResultManager::LastResult() == LevelResultManager::ResultState::Win;
    if (!hasWon || !ShowsNewestWorld() || PlayedAnEarlierKitchen())
        SetPreviousPosition();
    else if (ChunkHasNewLevel() && levelButtonsManager->IsInWorld(PlayerInfo::LevelIndex() - 1))
        SetPosition(PlayerInfo::LevelIndex() - 1);  // the step then scrolls one level on
    else
        SetDefaultPosition();
}

engine::Object& ScrollManager::GetLevelTransform(int levelIndex) const {
    return levelButtonsManager->ButtonOf(levelIndex).Owner();
}

float ScrollManager::GetPosition(int levelIndex) const {
    return scrollRect->PositionOf(GetLevelTransform(levelIndex));
}

void ScrollManager::SetPosition(int levelIndex) {
    scrollRect->SetPosition(GetPosition(levelIndex));
}

// If worlds had 40 levels, the first would end at index 39: a newest level of 55 is held to 39,
// while 12 stays 12.
void ScrollManager::SetDefaultPosition() {
    const int lastOfWorld = CurrentWorld::Instance().CurrentWorldNumber() * LevelList::count - 1;
    SetPosition(std::min(PlayerInfo::LevelIndex(), lastOfWorld));
}

void ScrollManager::SetPreviousPosition() {
    scrollRect->SetPosition(engine::Slot<PreviousPosition>().value);
}

void ScrollManager::Scroll(int levelIndex, std::function<void()> onReachedDestination) {
    scrollRoutine.Stop();
    scrollRoutine = StartRoutine(ScrollTo(levelIndex, std::move(onReachedDestination)));
}

// The longer the way, the more the curve can stretch the time. The callback comes last, when the
// map has rested and stands exactly on the level.
engine::Routine ScrollManager::ScrollTo(int levelIndex, std::function<void()> onReachedDestination) {
    const float end = GetPosition(levelIndex);
    co_await scrollRect->Glide(end, scrollTimePerDistance.Evaluate(std::abs(end - scrollRect->Position())), speed);
    co_await engine::Seconds(restAfterScroll);
    // Set once more because Glide may stop off the mark, and the content may have been moved
    // during the rest.
    SetPosition(levelIndex);
    if (onReachedDestination) onReachedDestination();
}

// The level window is asked for before the scroll starts, so it does not wait for the map to
// arrive as it does after a LevelFinder search. Any open window keeps the event from being raised,
// but the map scrolls all the same.
void ScrollManager::GoNextLevel() {
    const int newest = PlayerInfo::LevelIndex();
    if (MapTutorialManager::IsTutorialRunning() || !levelButtonsManager->IsInWorld(newest)) return;
    // The open window's Play button would start another level than it shows.
    if (!LevelWindow::IsShown()) levelButtonsManager->SetLevel(newest, int(LevelStateManager::GetState(newest)));
    if (!WindowController::IsWindowOpen()) openLevelWindowEvent->Raise();
    Scroll(newest);
}

void ScrollManager::GoKeyCardLevel() {
    if (!MapTutorialManager::IsTutorialRunning()) levelFinder->FindKeyCardLevel();
}

void ScrollManager::GoFirstLevelOfKitchen() {
    if (!MapTutorialManager::IsTutorialRunning())
        levelFinder->FindFirstLevelOfKitchen(CurrentLevelHolder::LevelIndex() / levelsPerKitchen);
}

void ScrollManager::OnChestUnlocked() {
    // A new restaurant is greeted first, and the map moves on when that is over.
    if (!RestaurantOpensAt(PlayerInfo::LevelIndex())) Schedule(&ScrollManager::GoNextLevel, waitAfterChest);
}

void ScrollManager::OnRestaurantUnlocked() {
    Schedule(&ScrollManager::GoNextLevel, waitAfterRestaurant);
}

// A request made while a move is pending is dropped even if it names a different move or a shorter
// wait.
void ScrollManager::Schedule(void (ScrollManager::*move)(), float seconds) {
    if (!scheduledMove.IsRunning()) scheduledMove = CallAfter(seconds, [this, move] { (this->*move)(); });
}

bool ScrollManager::CanRun() const {
    return LoadingManager::PreviousScene() == GameScene::Kitchen ||
           LoadingManager::PreviousScene() == GameScene::Upgrade;
}

// The order of the tests matters: an older world is dealt with first, then a replayed kitchen,
// which leaves the map alone, and only then the current chunk. When the chunk is fully open and
// the keys are complete, no move is scheduled here.
engine::Routine ScrollManager::Run() {
    if (!ShowsNewestWorld()) {
        SetPreviousPosition();
        Schedule(&ScrollManager::GoFirstLevelOfKitchen, delay);
    } else if (PlayedAnEarlierKitchen()) {
        co_return;
    } else if (ChunkHasNewLevel()) {
        Schedule(&ScrollManager::GoNextLevel, delay);
    } else if (!PlayerInfo::Instance().HasRequiredKeys()) {
        Schedule(&ScrollManager::GoKeyCardLevel, delay);
    }
    // This waits for the move to be called, not for the map to arrive, because Scroll runs in a
    // routine of its own.
    co_await scheduledMove;
}
