#pragma once

#include <algorithm>
#include <string>

#include "belko_assets/storage/prefs.hpp"
#include "foundation/time/scriptable_timer.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/rewards/reward.hpp"

class KitchenLevelList;
class RetryableEventRecord;
struct EventSchedule;

// The shared screens, map steps and kitchen components know an event by these interfaces alone.
namespace InGameEvent {

class IData {
public:
    /// The remote switch.
    virtual bool IsEnabled() const = 0;
    virtual bool IsStarted() const = 0;
    /// A finished event stays started until it is cleared.
    virtual bool IsFinished() const = 0;
    /// Ends the run, once the player has seen how it ended.
    virtual void Clear() = 0;

    bool IsRunning() const { return IsStarted() && !IsFinished(); }

    engine::Signal<> Started, Finished;

protected:
    ~IData() = default;
};

/// Its levels are those of the main worlds, by number.
class IData_Notifiable : public virtual IData {
public:
    virtual int NoticeLevel() const = 0;
    virtual int StartLevel() const = 0;
    virtual std::string AnalyticsKey() const = 0;

    /// Reports a moment of the event's life, such as "Started".
    void Report(std::string_view moment) const;
};

class IData_TimeBased : public virtual IData {
public:
    virtual ScriptableTimer& Timer() const = 0;
    bool IsTimerFinished() const { return Timer().IsFinished(); }
};

/// An event with a chain of levels of its own, divided into groups.
class IData_LevelBased : public virtual IData_Notifiable {
public:
    /// The level to play next; `LevelCount` once all are won.
    virtual int CurrentLevelIndex() const = 0;
    virtual int HighestLevelIndex() const = 0;
    virtual int LevelCount() const = 0;
    virtual int GetLevelGroupSize() const = 0;
    virtual int GetLevelGroupIndex(int levelIndex) const = 0;
    int GetCurrentLevelGroupIndex() const { return GetLevelGroupIndex(CurrentLevelIndex()); }

    bool IsLastOfGroup(int levelIndex) const { return (levelIndex + 1) % GetLevelGroupSize() == 0; }
    /// -1 until a group's reward has been granted.
    virtual int LastAppliedRewardGroupIndex() const = 0;
    virtual void SetLastAppliedRewardGroupIndex(int groupIndex) = 0;
    virtual IReward& GetRewardForGroup(int groupIndex) const = 0;

    /// The gems that restart a lost level.
    virtual int RetryPrice() const = 0;
    virtual CurrentWorld::WorldTypeEnum WorldType() const = 0;
    virtual void RecordWin() = 0;
    virtual void RecordLoss() = 0;
};

class IData_TimeAndLevelBased : public virtual IData_TimeBased, public IData_LevelBased {};

/// The life that all events share: a run starts, lasts as long as its timer, and is cleared.
class EventData : public engine::DataAsset, public virtual IData_Notifiable, public virtual IData_TimeBased {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool IsEnabled() const override;
    int NoticeLevel() const override;
    int StartLevel() const override;
    ScriptableTimer& Timer() const override { return *timer; }
    bool IsStarted() const override { return timer->IsStarted(); }

    /// Begins a new run, whatever became of the last.
    void Start();
    void Clear() override;

    engine::DateTime LastStartDate() const { return lastStartDate; }
    /// The whole minutes that the run had lasted at that moment. They stop when its time is up.
    int MinutesRunAt(engine::DateTime moment) const;
    /// The most levels that a player could have won between the two moments, when none is won in less than
    /// `shortestWin` seconds and all within the run's time.
    int MostWinsBetween(engine::DateTime from, engine::DateTime to, float shortestWin) const;
    /// The seconds that the run has lasted so far, at most its length. Its start is a moment of the game clock, which
    /// no zone moves, so a journey across zones neither adds to them nor takes from them.
    double SecondsRunSoFar() const;
    /// The most levels that a player could have won in the run so far, when none is won in less than `shortestWin`
    /// seconds: what bounds the event's stored progress.
    int MostWinsSoFar(float shortestWin) const;
    /// Whether the player has come far enough, and a whole run's time has passed since the last start.
    bool IsDueToRepeat() const;
    /// Whether a run has been cleared since the game was launched.
    bool FinishedInCurrentSession() const { return finishedInCurrentSession; }

protected:
    /// The event's stored keys are `keyPrefix`, an underscore and a name.
    explicit EventData(const std::string& keyPrefix) : lastStartDate(keyPrefix + "_lastStartDate") {}

    virtual const EventSchedule& Schedule() const = 0;
    /// Wipes the last run's progress, before the timer starts.
    virtual void ResetProgress() = 0;
    // These two come after the timer has been set, and before anyone is told.
    virtual void OnStarted() {}
    virtual void OnCleared() {}

private:
    engine::Asset<ScriptableTimer> timer;
    PrefDate lastStartDate;
    bool finishedInCurrentSession = false;
};

/// An event whose levels come in groups of five. A loss falls back to the start of the group, and each finished
/// group has a reward.
class LevelBasedEventData : public EventData, public IData_TimeAndLevelBased {
public:
    static constexpr int LEVEL_GROUP_SIZE = 5;

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    // The stored indices are read within their ranges, whatever the preferences file says: the current level no
    // further than the highest reached, which it takes along, and that no further than the levels go nor than the
    // wins that fit in the run so far could take it. So a damaged key finishes no group of levels, nor pays its gift,
    // that could not have been played.
    int CurrentLevelIndex() const override { return std::clamp(currentLevelIndex.Get(), 0, HighestLevelIndex()); }
    void SetCurrentLevelIndex(int index);
    int HighestLevelIndex() const override;
    int LevelCount() const override;
    KitchenLevelList& Levels() const { return *levelList; }
    int GetLevelGroupSize() const override { return LEVEL_GROUP_SIZE; }
    int GetLevelGroupIndex(int levelIndex) const override { return levelIndex / LEVEL_GROUP_SIZE; }

    int LastAppliedRewardGroupIndex() const override;
    void SetLastAppliedRewardGroupIndex(int groupIndex) override { lastAppliedRewardGroupIndex = groupIndex; }
    /// Beyond either end of the list, the nearest reward.
    IReward& GetRewardForGroup(int groupIndex) const override;

    int RetryPrice() const override;
    void RecordWin() override { SetCurrentLevelIndex(CurrentLevelIndex() + 1); }
    void RecordLoss() override { SetCurrentLevelIndex(GetCurrentLevelGroupIndex() * LEVEL_GROUP_SIZE); }

    /// Whether a starter on the map may begin a run now.
    bool MayStart() const;
    /// In seconds: no level of it is won sooner. By default the quickest stage of its levels.
    virtual float ShortestWin() const;

protected:
    explicit LevelBasedEventData(const std::string& keyPrefix);

    /// The main level, by number, from which the next run may start.
    virtual int LevelToStartAt() const { return StartLevel(); }
    /// The highest index that the current level may reach: by default the one past the last level.
    virtual int LastLevelIndex() const { return LevelCount(); }
    const EventSchedule& Schedule() const override;
    void ResetProgress() override;

private:
    int HoldToLevels(int index) const { return std::clamp(index, 0, LastLevelIndex()); }

    engine::Asset<RetryableEventRecord> remote;
    std::vector<engine::Asset<IReward>> serializableRewards;
    engine::Asset<KitchenLevelList> levelList;

    PrefInt currentLevelIndex, highestLevelIndex, lastAppliedRewardGroupIndex;
};

}  // namespace InGameEvent
