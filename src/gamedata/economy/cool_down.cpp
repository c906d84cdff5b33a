/*
 * Measures a wait by its stored end time rather than by ticking, so remaining time is the end
 * minus the present. All reading goes through EndTime, which loads the end once, caches it and
 * applies the optional limit. Running out raises no signal here; OnEnded comes from Finish.
 */
#include "gamedata/economy/cool_down.hpp"

#include "foundation/save/saved.hpp"

using engine::DateTime;
using engine::TimeSpan;

namespace {

SavedInt StoredMinutes(const std::string& name) {
    return SavedInt(name + "Minutes", 30);
}

// Missing, it has ended: a countdown that has never run gives nothing and holds nothing back.
SavedDate StoredEndTime(const std::string& name) {
    return SavedDate(name + "EndTime", DateTime());
}

}  // namespace

void CoolDown::Describe(engine::Schema& schema) {
    schema.Required("name", name);
}

int CoolDown::Minutes() const {
    return StoredMinutes(name);
}

void CoolDown::SetMinutes(int value) {
    StoredMinutes(name).Set(value);
}

DateTime CoolDown::EndTime() const {
    if (!endTime) endTime = StoredEndTime(name).Get();
    if (longestMinutes) {
        const DateTime latest = DateTime::Now().AddMinutes(longestMinutes());
        // With a limit of 30 minutes at 12:00, an end of 15:00 becomes 12:30, in both the cache
        // and the save.
        if (*endTime > latest) StoredEndTime(name).Set(endTime.emplace(latest));
    }
    return *endTime;
}

void CoolDown::SetEndTime(DateTime value) {
    endTime = value;
    StoredEndTime(name).Set(value);
}

TimeSpan CoolDown::RemainingTime() const {
    const TimeSpan remaining = EndTime() - DateTime::Now();
    // This also turns an end in the past into zero instead of a negative span.
    return remaining < TimeSpan::FromSeconds(1) ? TimeSpan() : remaining;
}

std::string CoolDown::GetText() const {
    return CountdownText(RemainingTime());
}

void CoolDown::Start(int periodMinutes) {
    if (IsCoolingDown()) {
        SetEndTime(EndTime().AddMinutes(periodMinutes));
        OnTimeChanged.Raise();
        return;
    }
    // The period may itself be the limit, as in MainMenuCupcake. If it were not stored, a start of
    // 60 minutes after one of 30 would be cut to 30.
    SetMinutes(periodMinutes);
    // A little short of the period, so that a display starts at 19:59 and not at 20:00.
    SetEndTime(DateTime::Now().AddMinutes(periodMinutes).AddSeconds(-0.1));
    OnStarted.Raise();
}

void CoolDown::Decrease() {
    SetEndTime(EndTime().AddMinutes(-double(Minutes())));
    OnTimeChanged.Raise();
}

void CoolDown::Finish() {
    SetEndTime(DateTime::Now());
    OnEnded.Raise();
}

std::string CountdownText(TimeSpan time) {
    // Total hours do not wrap at a day: 26 hours read 26:00:00, and 605 seconds read 10:05.
    const long hours = long(time.TotalHours());
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, time.Minutes(), time.Seconds())
                     : fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}
