#pragma once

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
    bool KeepPricesOf(const DailyTask_Info& had) { return KeepPrice(coin, had.coin); }
};

struct DailyTasks_RemoteData {
    bool dailyTask_enabled = false;
    int refreshGem = 0;                 // the price of swapping a task
    std::vector<DailyTask_Info> tasks;  // handed out in turn
    std::vector<Monetization::Shopping::Item> taskBonuses;
    std::vector<int> achievementRewards;  // gems, for each star

    void Describe(engine::Schema& schema);
    /// The swap's price, and the rewards of the tasks, the bonuses and the stars, each by the one in its place before.
    bool KeepPricesOf(const DailyTasks_RemoteData& had);
};

class DailyTask_Remote : public RemoteConfigData<DailyTasks_RemoteData> {
public:
    bool DailyTask_enabled() const { return Data().dailyTask_enabled; }
    int RefreshGem() const { return Data().refreshGem; }
    const std::vector<DailyTask_Info>& Tasks() const { return Data().tasks; }
    const std::vector<Monetization::Shopping::Item>& TaskBonuses() const { return Data().taskBonuses; }
    const std::vector<int>& AchievementRewards() const { return Data().achievementRewards; }
    /// The first of that type in the rotation as it is now.
    std::optional<DailyTask_Info> FindTask(std::string_view type) const;
};
