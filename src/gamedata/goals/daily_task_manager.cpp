/*
 * Fills a fixed set of slots with tasks from a remote rotation and records progress on them. A
 * slot's type, count and collected flag are stored, but the details of its task are held in
 * memory, so they must be looked up again by type after a start. A running index, also stored,
 * decides which task is dealt next and moves on with each deal. Progress reports arrive by type
 * and reach the slots that hold that type.
 */
#include "gamedata/goals/daily_task_manager.hpp"

#include "belko_assets/advertisement/watch_count.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/goals/goal_text.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "platform/network.hpp"

namespace {

const engine::Registration<DailyTask, DailyTaskManager> registration;

constexpr int firstLevelIndex = 24;

// Handles on stored values: assigning to them writes the value, though they are const themselves.
const PrefInt currentTaskIndex{"CurrentTaskIndex"};
const WatchCount watchCount{"TaskRefreshAdWatchCount"};
const PrefBool isRewardCollected{"IsTaskRewardCollected"};
const SavedBool isFirstDailyTask{"IsFirstDailyTask", true};

// A slot that was never filled reads as the `pass` type.
PrefString StoredType(int slot) {
    return PrefString(fmt::format("DailyTaskType{}", slot), std::string(TaskType::pass));
}

PrefInt StoredCount(int slot) {
    return PrefInt(fmt::format("DailyTaskCount{}", slot));
}

PrefBool StoredCollected(int slot) {
    return PrefBool(fmt::format("DailyTaskCollected{}", slot));
}

}  // namespace

void DailyTask::Describe(engine::Schema& schema) {
    schema.Required("index", index);
}

std::string DailyTask::Name() const {
    return engine::Localization::Translate("Tasks/TaskName_" + Type());
}

std::string DailyTask::Description() const {
    // The number comes from `info`, which isn't stored, so `Assign` or `SetInfo` must have run
    // first.
    return GoalText("Tasks/TaskDesc_" + Type(), info.count);
}

std::string DailyTask::Type() const {
    return StoredType(index);
}

int DailyTask::Count() const {
    return StoredCount(index);
}

void DailyTask::SetCount(int count) {
    StoredCount(index).Set(count);
}

bool DailyTask::Collected() const {
    return StoredCollected(index);
}

void DailyTask::SetCollected(bool collected) {
    StoredCollected(index).Set(collected);
}

// Starts the slot afresh. Progress and the collected flag belong to the task before, and would
// otherwise count for the new one.
void DailyTask::Assign(const DailyTask_Info& task) {
    info = task;
    StoredType(index).Set(task.type);
    SetCount(0);
    SetCollected(false);
    PreviousCount = 0;
}

DailyTaskManager& DailyTaskManager::Instance() {
    return engine::Assets::Load<DailyTaskManager>("daily_tasks/manager");
}

void DailyTaskManager::Describe(engine::Schema& schema) {
    schema.Required("dailyTasks", dailyTasks);
    schema.Required("dailyTask_remote", dailyTask_remote);
    schema.Required("ad_Remote", ad_Remote);
    schema.Field("adEvent", adEvent);
}

bool DailyTaskManager::IsAvailable() const {
    // A remote record without tasks makes the feature unavailable too, whatever its switch says.
    return PlayerInfo::LevelIndex() >= firstLevelIndex && dailyTask_remote->DailyTask_enabled() &&
           !dailyTask_remote->Tasks().empty();
}

void DailyTaskManager::SetResult(std::string_view type, int count) {
    if (!IsAvailable()) return;
    // A type that the remote record doesn't know is ignored, as there is no target to clamp to.
    const auto task = dailyTask_remote->FindTask(type);
    if (!task) return;
    // `count` is added to the progress and doesn't replace it. At 3 of 5, a report of 4 stores 5,
    // and a negative one can't go below 0. The target is raised to at least 0 because `std::clamp`
    // needs its bounds in order. Slots that share a type all move together.
    for (auto& slot : dailyTasks)
        if (slot->Type() == type)
            slot->SetCount(int(std::clamp<long>(long(slot->Count()) + count, 0, std::max(task->count, 0))));
}

void DailyTaskManager::SetNewTask(int index) {
    const auto& rotation = dailyTask_remote->Tasks();
    // Leaves the slot as it is, and keeps the remainder below from dividing by zero.
    if (rotation.empty()) return;
    // By type, as it will be looked up from now on: a rotation may name one twice.
    dailyTasks.at(index)->Assign(*dailyTask_remote->FindTask(rotation[CurrentTaskIndex() % rotation.size()].type));
    // Moves on after the deal, so the next slot gets the next entry. The index isn't wrapped here
    // but on use: with 7 entries, index 9 picks entry 2. A rotation that changes its length
    // therefore needs no correction of the stored index.
    ++currentTaskIndex;
}

void DailyTaskManager::SetNewDayTasks() {
    // Slots are dealt in order, so with more entries than slots each day carries on where the last
    // one stopped. The flag for the collected reward isn't touched here.
    for (int index = 0; index < int(dailyTasks.size()); ++index) SetNewTask(index);
    SetWatchCount(0);
}

void DailyTaskManager::LoadTasks() {
    for (int index = 0; index < int(dailyTasks.size()); ++index) {
        const auto task = dailyTask_remote->FindTask(dailyTasks[index]->Type());
        // Comes before the check below, so a slot whose type has gone from the remote record holds
        // an empty info and not an outdated one. `SetNewTask` then replaces it, unless the
        // rotation is empty. While the first daily task is still flagged, which is the default,
        // such a slot is left without a new task.
        dailyTasks[index]->SetInfo(task.value_or(DailyTask_Info()));
        if (!task && !IsFirstDailyTask()) SetNewTask(index);
    }
}

int DailyTaskManager::FinishedTasks() const {
    return int(std::ranges::count_if(dailyTasks, [](auto& slot) { return slot->Finished(); }));
}

int DailyTaskManager::CollectedTasks() const {
    return int(std::ranges::count_if(dailyTasks, [](auto& slot) { return slot->Collected(); }));
}

bool DailyTaskManager::CanWatchAd() const {
    // `adEvent` is an optional field, so it is tested for null before it is used.
    return adEvent && adEvent->IsAdReady() && RemainingAds() > 0 && platform::Net().IsReachable();
}

int DailyTaskManager::RemainingAds() const {
    // The limit is passed in on each call, so a changed remote limit applies to the ads already
    // counted.
    return watchCount.Left(ad_Remote->DailyTaskAdLimit());
}

int DailyTaskManager::WatchCount() const {
    return watchCount.Watched(ad_Remote->DailyTaskAdLimit());
}

void DailyTaskManager::AddWatch() {
    watchCount.Add();
}

void DailyTaskManager::SetWatchCount(int count) {
    watchCount = count;
}

bool DailyTaskManager::IsFirstDailyTask() const {
    return isFirstDailyTask;
}

void DailyTaskManager::SetIsFirstDailyTask(bool value) {
    isFirstDailyTask = value;
}

bool DailyTaskManager::IsRewardCollected() const {
    return isRewardCollected;
}

void DailyTaskManager::SetIsRewardCollected(bool value) {
    isRewardCollected = value;
}

int DailyTaskManager::CurrentTaskIndex() const {
    return currentTaskIndex;
}

void DailyTaskManager::SetCurrentTaskIndex(int index) {
    // Any index from 0 up is fine, even beyond the rotation's end, because `SetNewTask` takes the
    // remainder.
    currentTaskIndex = index;
}
