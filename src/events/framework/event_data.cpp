/*
 * Carries a timed event through its run: Start wipes the progress, records the moment and starts
 * the timer, and Clear ends it and tells the listeners. The recorded start also serves as a
 * fallback for the timer and spaces out repeats. From the time run, the code derives how many wins
 * are possible, which bounds stored progress when it is read. The level-based kind adds level
 * indices and rewards for groups of levels.
 */
#include "events/framework/event_data.hpp"

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/time/game_clock.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/event_records.hpp"

namespace InGameEvent {

void IData_Notifiable::Report(std::string_view moment) const {
    const std::string key = AnalyticsKey();
    // For the key "FoodRush" and the moment "Started" this logs "FoodRush:Started" and
    // "FoodRush_Started".
    TovoAnalyticEvents::LogEvent(fmt::format("{}:{}", key, moment), fmt::format("{}_{}", key, moment));
}

void EventData::Describe(engine::Schema& schema) {
    schema.Required("timer", timer);
}

void EventData::OnCreate() {
    // A damaged start of the run is read as the run's last start, which every start writes beside it.
    timer->fallbackStart = [this]() -> std::optional<engine::DateTime> {
        // With no start on record there is nothing to fall back on, so the timer gets no date at
        // all.
        if (!lastStartDate.Exists()) return std::nullopt;
        return LastStartDate();
    };
}

bool EventData::IsEnabled() const {
    return Schedule().isEnabled;
}

int EventData::NoticeLevel() const {
    return Schedule().noticeLevel;
}

int EventData::StartLevel() const {
    return Schedule().startLevel;
}

void EventData::Start() {
    // Progress is wiped before the timer starts and before anyone is told, so listeners to Started
    // find a fresh run.
    ResetProgress();
    lastStartDate = engine::DateTime::Now();
    timer->StartTimer(true);
    OnStarted();
    Started.Raise();
    Report("Started");
}

void EventData::Clear() {
    timer->Clear();
    // Set before the listeners are called; MayStart then refuses a new run for the rest of the
    // session.
    finishedInCurrentSession = true;
    OnCleared();
    Finished.Raise();
    Report("Finished");
}

int EventData::MinutesRunAt(engine::DateTime moment) const {
    // Counts whole minutes from the start, held to the run. In a run from 12:00 to 13:00, 14:00
    // gives 60, and a moment before 12:00 gives 0.
    return int(std::max(0.0, (std::min(moment, timer->FinishTime()) - timer->StartTime()).TotalMinutes()));
}

int EventData::MostWinsBetween(engine::DateTime from, engine::DateTime to, float shortestWin) const {
    // A level that was in play as the time ran out may still be won afterwards, so only the run's length bounds the
    // span. A moment from before the start is no moment of this run.
    const double seconds = (to - std::max(from, timer->StartTime())).TotalSeconds();
    const double span = std::clamp(seconds, 0.0, double(timer->Duration()));
    // The floor of 0.001 s keeps a shortest win of 0 from dividing by zero. A span of 100 s with
    // wins of at least 30 s allows 3.
    return engine::ClampToInt(std::int64_t(span / std::max(double(shortestWin), 1e-3)));
}

double EventData::SecondsRunSoFar() const {
    // A clock set back before the start gives 0, and one far ahead gives no more than the full
    // duration.
    return std::clamp((engine::DateTime::Now() - timer->StartTime()).TotalSeconds(), 0.0, double(timer->Duration()));
}

int EventData::MostWinsSoFar(float shortestWin) const {
    return engine::ClampToInt(std::int64_t(SecondsRunSoFar() / std::max(double(shortestWin), 1e-3)));
}

bool EventData::IsDueToRepeat() const {
    // A last start that play cannot have written is read as the present, as a new start would be.
    if (lastStartDate.Exists() && !IsPlayedMoment(LastStartDate())) lastStartDate = engine::DateTime::Now();
    const double secondsApart = (engine::DateTime::Now() - LastStartDate()).TotalSeconds();
    // Repeats are spaced from start to start. A one-hour run begun at 12:00 and cleared at 12:20
    // is not due again before 13:00. The level index counts from 0 and the start level from 1,
    // hence the added 1.
    return PlayerInfo::LevelIndex() + 1 >= StartLevel() && secondsApart >= timer->Duration();
}

LevelBasedEventData::LevelBasedEventData(const std::string& keyPrefix)
    : EventData(keyPrefix),
      currentLevelIndex(keyPrefix + "_currentLevelIndex"),
      highestLevelIndex(keyPrefix + "_highestLevelIndex"),
      lastAppliedRewardGroupIndex(keyPrefix + "_lastAppliedRewardGroupIndex", -1) {}

void LevelBasedEventData::Describe(engine::Schema& schema) {
    EventData::Describe(schema);
    schema.Required("remote", remote);
    schema.Required("serializableRewards", serializableRewards);
    schema.Required("levelList", levelList);
}

void LevelBasedEventData::Check(std::vector<std::string>& problems) {
    // A last group that is not full would be left out by the division in
    // LastAppliedRewardGroupIndex.
    if (LevelCount() % LEVEL_GROUP_SIZE != 0)
        problems.push_back(fmt::format("its {} levels do not fill groups of {}", LevelCount(), LEVEL_GROUP_SIZE));
    if (serializableRewards.empty()) problems.emplace_back("its groups have no reward");
}

int LevelBasedEventData::HighestLevelIndex() const {
    // Each level takes a win, so the stored index is held to the wins that the time allows: 12
    // stored with time for 8 reads as 8.
    return std::min(HoldToLevels(highestLevelIndex), MostWinsSoFar(ShortestWin()));
}

void LevelBasedEventData::SetCurrentLevelIndex(int index) {
    const int level = HoldToLevels(index);
    // The comparison is with the bounded value, so a stored index that is too high does not keep a
    // newly reached level from being written.
    if (level > HighestLevelIndex()) highestLevelIndex = level;
    currentLevelIndex = level;
}

float LevelBasedEventData::ShortestWin() const {
    // With no stage to measure, the result stays infinite, and MostWinsSoFar then allows 0 wins.
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& level : levelList->Levels())
        for (int index = 0; index < Level::subLevelCount; ++index)
            if (const SubLevel* stage = level->GetSubLevel(index)) shortest = std::min(shortest, stage->ShortestWin());
    return shortest;
}

int LevelBasedEventData::LevelCount() const {
    return int(levelList->Levels().size());
}

// With 20 levels in groups of 5, the result lies between -1, for no group paid yet, and 3.
int LevelBasedEventData::LastAppliedRewardGroupIndex() const {
    // Below -1 a group would be paid once for each step up to it, and no group lies beyond the last.
    return std::clamp(lastAppliedRewardGroupIndex.Get(), -1, std::max(-1, LevelCount() / LEVEL_GROUP_SIZE - 1));
}

IReward& LevelBasedEventData::GetRewardForGroup(int groupIndex) const {
    // Groups beyond the list get the last reward again: with 3 rewards, group 5 gets the one at
    // index 2. An empty list makes at() throw, and Check reports that case.
    return *serializableRewards.at(std::max(0, std::min(groupIndex, int(serializableRewards.size()) - 1)));
}

int LevelBasedEventData::RetryPrice() const {
    return remote->RetryPrice();
}

bool LevelBasedEventData::MayStart() const {
    return IsEnabled() && !IsStarted() && !FinishedInCurrentSession() &&
           PlayerInfo::LevelIndex() + 1 >= LevelToStartAt();
}

const EventSchedule& LevelBasedEventData::Schedule() const {
    return remote->Data();
}

void LevelBasedEventData::ResetProgress() {
    // Deleting the keys brings back the defaults, which for the last rewarded group is -1 and not
    // 0, so that group 0 can still be paid.
    currentLevelIndex.Delete();
    highestLevelIndex.Delete();
    lastAppliedRewardGroupIndex.Delete();
}

}  // namespace InGameEvent
