#pragma once

#include "gamedata/remote/daily_task_remote.hpp"

class Ad_Remote;

/// What a daily task can count. The remote record and the stored slots use these words.
namespace TaskType {
inline constexpr std::string_view pass = "pass", serve = "serve", coin = "coin", tipcoin = "tipcoin",
                                  upgradecookercoin = "upgradecookercoin", upgradefoodcoin = "upgradefoodcoin",
                                  threestar = "threestar", like = "like", dish = "dish", boost = "boost";
}

/// One of the day's task slots.
class DailyTask : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    int Index() const { return index; }
    /// A copy, since the remote record can change at any time. `DailyTaskManager::LoadTasks` fills it.
    const DailyTask_Info& Info() const { return info; }
    void SetInfo(DailyTask_Info value) { info = std::move(value); }
    std::string Name() const;
    std::string Description() const;

    std::string Type() const;
    int Count() const;
    void SetCount(int count);
    bool Finished() const { return !info.type.empty() && Count() >= info.count; }
    bool Collected() const;
    void SetCollected(bool collected);
    /// Starts on another task, from nothing.
    void Assign(const DailyTask_Info& task);

    /// The count when the map was last left.
    int PreviousCount = 0;

private:
    int index = 0;
    DailyTask_Info info;
};

/// What the tasks need to know of rewarded ads, which live in a higher layer.
class IAdAvailability {
public:
    virtual bool IsAdReady() const = 0;

protected:
    ~IAdAvailability() = default;
};

/// Deals the day's tasks from the remote rotation, and counts progress towards them.
class DailyTaskManager : public engine::DataAsset {
public:
    static DailyTaskManager& Instance();
    void Describe(engine::Schema& schema) override;

    /// The player is far enough, the remote switch is on, and the rotation is not empty.
    bool IsAvailable() const;
    const std::vector<engine::Asset<DailyTask>>& DailyTasks() const { return dailyTasks; }
    DailyTask_Remote& Remote() const { return *dailyTask_remote; }

    /// Adds to every slot of that `TaskType`, up to its target.
    void SetResult(std::string_view type, int count);
    /// Gives a slot the next task of the rotation.
    void SetNewTask(int index);
    void SetNewDayTasks();
    /// Looks up each slot's task, and replaces one that the rotation no longer has.
    void LoadTasks();

    int FinishedTasks() const;
    int CollectedTasks() const;

    /// Whether a task can be swapped for an ad now.
    bool CanWatchAd() const;
    int RemainingAds() const;
    int WatchCount() const;
    void SetWatchCount(int count);
    void AddWatch();

    /// True until the first tasks have been dealt.
    bool IsFirstDailyTask() const;
    void SetIsFirstDailyTask(bool value);
    /// Whether today's bonus has been taken.
    bool IsRewardCollected() const;
    void SetIsRewardCollected(bool value);
    int CurrentTaskIndex() const;
    void SetCurrentTaskIndex(int index);

private:
    std::vector<engine::Asset<DailyTask>> dailyTasks;
    engine::Asset<DailyTask_Remote> dailyTask_remote;
    engine::Asset<Ad_Remote> ad_Remote;
    engine::Asset<IAdAvailability> adEvent;
};
