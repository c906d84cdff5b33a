#include "gamedata/economy/cool_down.hpp"

#include "foundation/save/saved.hpp"
#include "foundation/time/clock_reading.hpp"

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

SavedDate StoredReached(const std::string& name) {
    return SavedDate(name + "Reached", DateTime());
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

DateTime CoolDown::Now() const {
    if (!endTime) endTime = StoredEndTime(name).Get();
    if (!reached) reached = StoredReached(name).Get();
    const ClockReading clock = ReadClock(*reached, *endTime, TimeSpan::FromMinutes(HoldMinutes()));
    if (clock.moveBack > TimeSpan()) StoredEndTime(name).Set(endTime.emplace(*endTime - clock.moveBack));
    if (clock.reached != *reached) StoredReached(name).Set(reached.emplace(clock.reached));
    return clock.now;
}

double CoolDown::HoldMinutes() const {
    return longestMinutes ? longestMinutes() : double(Minutes());
}

DateTime CoolDown::EndTime() const {
    return EndTimeAt(Now());
}

DateTime CoolDown::EndTimeAt(DateTime now) const {
    if (longestMinutes && *endTime > now) {
        const DateTime latest = now.AddMinutes(longestMinutes());
        if (*endTime > latest) StoredEndTime(name).Set(endTime.emplace(latest));
    }
    return *endTime;
}

void CoolDown::SetEndTime(DateTime value) {
    endTime = value;
    StoredEndTime(name).Set(value);
    // From now on it has run as far as the clock.
    Now();
}

TimeSpan CoolDown::RemainingTime() const {
    const DateTime now = Now();
    const TimeSpan remaining = EndTimeAt(now) - now;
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
    SetMinutes(periodMinutes);
    // A little short of the period, so that a display starts at 19:59 and not at 20:00.
    SetEndTime(Now().AddMinutes(periodMinutes).AddSeconds(-0.1));
    OnStarted.Raise();
}

void CoolDown::Decrease() {
    SetEndTime(EndTime().AddMinutes(-double(Minutes())));
    OnTimeChanged.Raise();
}

void CoolDown::Finish() {
    SetEndTime(Now());
    OnEnded.Raise();
}

std::string CountdownText(TimeSpan time) {
    const long hours = long(time.TotalHours());
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, time.Minutes(), time.Seconds())
                     : fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}
