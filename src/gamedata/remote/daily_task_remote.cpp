/*
 * Names the daily task record's fields, carries prices over from the record before, and finds a
 * task by its type.
 */
#include "gamedata/remote/daily_task_remote.hpp"

namespace {
const engine::Registration<DailyTask_Remote> registration;
}

void DailyTask_Info::Describe(engine::Schema& schema) {
    schema.Field("type", type);
    schema.Field("count", count);
    schema.Field("coin", coin);
}

void DailyTasks_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("dailyTask_enabled", dailyTask_enabled);
    schema.Field("refreshGem", refreshGem);
    schema.Field("tasks", tasks);
    schema.Field("taskBonuses", taskBonuses);
    schema.Field("achievementRewards", achievementRewards);
}

// Each result is joined with |= because || would skip the remaining lists once one price had been
// kept.
bool DailyTasks_RemoteData::KeepPricesOf(const DailyTasks_RemoteData& had) {
    bool kept = KeepPrice(refreshGem, had.refreshGem);
    kept |= KeepPricesOfEach(tasks, had.tasks);
    kept |= KeepPricesOfEach(taskBonuses, had.taskBonuses);
    kept |= KeepPricesOfEach(achievementRewards, had.achievementRewards);
    return kept;
}

// Returns a copy, so the caller's task stays the same if the record's list changes later. An
// unknown type gives nullopt.
std::optional<DailyTask_Info> DailyTask_Remote::FindTask(std::string_view type) const {
    const auto found = std::ranges::find(Tasks(), type, &DailyTask_Info::type);
    return found != Tasks().end() ? std::optional(*found) : std::nullopt;
}
