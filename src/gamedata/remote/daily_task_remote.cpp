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

const DailyTask_Remote::TasksByType& DailyTask_Remote::TasksDictionary() const {
    if (!tasksByType) {
        tasksByType.emplace();
        for (const DailyTask_Info& task : Tasks()) tasksByType->emplace(task.type, task);
    }
    return *tasksByType;
}
