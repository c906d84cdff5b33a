#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/catalogue/product.hpp"
#include "gamedata/remote/remote_config_data.hpp"

struct DailyTask_Info {
    std::string type;
    int count = 0;  // the target
    int coin = 0;   // the reward

    void Describe(engine::Schema& schema);
};

struct DailyTasks_RemoteData {
    bool dailyTask_enabled = false;
    int refreshGem = 0;                 // the price of swapping a task
    std::vector<DailyTask_Info> tasks;  // handed out in turn
    std::vector<Monetization::Shopping::Item> taskBonuses;
    std::vector<int> achievementRewards;  // gems, for each star

    void Describe(engine::Schema& schema);
};

class DailyTask_Remote : public RemoteConfigData<DailyTasks_RemoteData> {
public:
    using TasksByType = std::map<std::string, DailyTask_Info, std::less<>>;

    bool DailyTask_enabled() const { return Data().dailyTask_enabled; }
    int RefreshGem() const { return Data().refreshGem; }
    const std::vector<DailyTask_Info>& Tasks() const { return Data().tasks; }
    const std::vector<Monetization::Shopping::Item>& TaskBonuses() const { return Data().taskBonuses; }
    const std::vector<int>& AchievementRewards() const { return Data().achievementRewards; }
    /// Made on first use and kept for the run, so that no target moves under a task in hand.
    const TasksByType& TasksDictionary() const;

private:
    mutable std::optional<TasksByType> tasksByType;
};
