/*
 * Turns the end of a level into progress, rewards, daily tasks and analytics. `SetResult` is the
 * entry: it books the coins, then for a win lets `BookWin` choose between event, extra job and
 * ordinary star, and at last stores the result and reports it. What was played is read from the
 * current level holder throughout, so the holder must still name that level during the booking,
 * and also later when `HasKeyCard` is asked.
 */
#include "gamedata/progress/level_result_manager.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<LevelResultManager> registration;

const PrefInt pendingCoins{"levelResult_pendingCoins"};

const SubLevel& PlayedSubLevel(const CurrentLevelHolder& holder) {
    if (const SubLevel* subLevel = holder.CurrentSubLevel()) return *subLevel;
    throw std::logic_error("a result was booked with no level chosen");
}

}  // namespace

LevelResultManager& LevelResultManager::Instance() {
    return engine::Assets::Load<LevelResultManager>("player/level_results");
}

void LevelResultManager::Describe(engine::Schema& schema) {
    schema.Required("energy", energy);
    // An event's own manager books nothing but the energy.
    schema.Field("gems", gems);
    schema.Field("playerInfo", playerInfo);
    schema.Field("currentLevel", currentLevel);
    schema.Field("currentWorld", currentWorld);
    schema.Field("extraJobManager", extraJobManager);
    // `SetResult` below uses this on each call, so an asset that leaves it out relies on an
    // override of that virtual method.
    schema.Field("dailyTaskManager", dailyTaskManager);
}

LevelResultManager::ResultState LevelResultManager::LastResult() {
    return engine::Slot<ResultState>();
}

void LevelResultManager::SetLastResult(ResultState state) {
    engine::Slot<ResultState>() = state;
}

int LevelResultManager::PendingCoins() {
    return pendingCoins;
}

void LevelResultManager::SetPendingCoins(int coins) {
    pendingCoins = coins;
}

bool LevelResultManager::HasKeyCard() const {
    // The result is tested first: without a win the evaluation stops there, and the checks that
    // need a chosen level are not reached.
    return LastResult() == ResultState::Win && IsTicketSubLevel() && !currentLevel->IsExtraLevel() && !IsEventLevel();
}

void LevelResultManager::SetResult(bool isCompleted, int rewardCoins) {
    pendingCoins += rewardCoins;
    dailyTaskManager->SetResult(TaskType::coin, rewardCoins);
    if (isCompleted) BookWin();
    SetLastResult(isCompleted ? ResultState::Win : ResultState::Lose);
    SendLevelProgressionEvent(isCompleted);
}

void LevelResultManager::RefundEnergy() const {
    energy->RecoveringTime().Decrease();
}

bool LevelResultManager::IsEventLevel() const {
    return PlayedSubLevel(*currentLevel).MyKitchenInfo().IsEventKitchen();
}

bool LevelResultManager::IsTicketSubLevel() const {
    // This reads the level without a check, so a level must have been chosen.
    return currentLevel->SubLevelIndex() == currentLevel->Level()->TicketSubLevelIndex();
}

// An extra job pays no gems, but its energy is refunded like that of any other win.
void LevelResultManager::BookWin() {
    if (!currentLevel->IsExtraLevel()) gems->Add(PlayedSubLevel(*currentLevel).GemReward());
    RefundEnergy();

    const int levelIndex = CurrentLevelHolder::LevelIndex();
    // The event test comes first because event levels keep their states under separate keys;
    // booking one as a star would change the main level with the same index.
    if (IsEventLevel())
        BookEventWin(levelIndex);
    else if (currentLevel->IsExtraLevel())
        BookExtraJob(levelIndex);
    else
        BookStar(levelIndex);

    dailyTaskManager->SetResult(TaskType::pass, 1);
    // The state is read after the booking, so the win that lifts a level from `TwoStars` to
    // `ThreeStars` counts for the task. A finished extra job counts as well, since moving the
    // offer on sets the old job back to `ThreeStars`.
    const LevelState state =
        IsEventLevel() ? LevelStateManager::GetEventLevelState(levelIndex) : LevelStateManager::GetState(levelIndex);
    if (state == LevelState::ThreeStars) dailyTaskManager->SetResult(TaskType::threestar, 1);
}

// Replaying an older level raises its own state and stops there. Winning the newest, say 5, moves
// 6 from `Locked` to `NewLevel` and 7 from `Disabled` to `Locked`; after 38, just 39 is moved, as
// the event ends at 40.
void LevelResultManager::BookEventWin(int levelIndex) {
    LevelStateManager::GoNextEventLevelState(levelIndex);
    if (levelIndex != playerInfo->EventLevelIndex()) return;
    playerInfo->AddEventLevel();
    // The next level opens, and the one after it comes into view.
    for (int level : {levelIndex + 1, levelIndex + 2})
        if (level < PlayerInfo::eventLevelCount) LevelStateManager::GoNextEventLevelState(level);
}

void LevelResultManager::BookExtraJob(int levelIndex) {
    extraJobManager->SetNextExtraJob(levelIndex / ExtraJobManager::levelsPerKitchen);
    // The count is raised before the event is sent, because `SendAnalyticEvent` reads it back.
    extraJobManager->SetPlayedCount(engine::AddSaturated(extraJobManager->PlayedCount(), 1));
    extraJobManager->SendAnalyticEvent(levelIndex + 1);
}

// In a chunk from 7 with its chest at 15, the first win of level 10 moves the player to 11 and
// opens it. Winning 14 moves the player to 15, the chest's position, and opens nothing.
void LevelResultManager::BookStar(int levelIndex) {
    if (IsTicketSubLevel()) playerInfo->AddKeyCard();
    LevelStateManager::GoNextState(levelIndex);
    if (levelIndex != PlayerInfo::LevelIndex()) return;
    playerInfo->AddLevel();
    // Beyond the chunk's end, only the chest opens levels.
    if (PlayerInfo::LevelIndex() < playerInfo->ChestLevelIndex())
        LevelStateManager::GoNextState(PlayerInfo::LevelIndex());
}

void LevelResultManager::SendLevelProgressionEvent(bool isCompleted) const {
    // The world is passed on before the early return, so it also goes out for extra jobs and event
    // levels, which send no progression event.
    if (TovoSegment::Instance()) TovoSegment::Segment_Optional("world", currentWorld->LastUnlockedWorld());
    if (currentLevel->IsExtraLevel() || IsEventLevel()) return;
    TovoAnalyticEvents::ProgressionEvent(
        isCompleted ? ProgressionStatus::Complete : ProgressionStatus::Fail,
        fmt::format("{}_{}", CurrentLevelHolder::LevelIndex() + 1, currentLevel->SubLevelIndex() + 1));
    TovoAnalyticEvents::GameplayResult(isCompleted);
}
