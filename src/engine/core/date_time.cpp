#include "engine/core/date_time.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/core/slot.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t dayLength = 86'400'000;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t lastMoment = (chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay).count() * dayLength - 1;

struct WallClockState {
    /// In UTC, as a device keeps it, so that a change of zone moves local time and not the clock.
    std::optional<DateTime> simulatedStartUtc;
    TimeSpan shift;
};

/// Where the game clock stood, in UTC, at a reading of the steady clock. It starts afresh with each run.
struct GameClockState {
    std::optional<DateTime> utc;
    TimeSpan steady;
};

/// The latest local moment that the calendar has shown in this run.
struct CalendarState {
    std::optional<DateTime> latest;
};

/// A clock that nobody sets: in a simulated run, the frames' real time, rounded as the simulated wall clock is, so
/// that the run stays repeatable and the two agree to the millisecond.
TimeSpan Steady() {
    if (Slot<WallClockState>().simulatedStartUtc) return TimeSpan::FromSeconds(Time::RealNow());
    return {chrono::floor<chrono::milliseconds>(chrono::steady_clock::now().time_since_epoch()).count()};
}

chrono::year_month_day CivilDate(TimeSpan sinceYearOne) {
    return firstDay + chrono::days(sinceYearOne.Days());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double limit = 1e15;  // far beyond any date, yet safe to add
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * 1000, -limit, limit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto made = TryMake(year, month, day, hour, minute, second);
    if (!made) throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}", year, month, day, hour, minute));
    *this = *made;
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime() + TimeSpan{(chrono::sys_days(date) - firstDay).count() * dayLength} +
           TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const std::string terminated(text);
    for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm parts{};
        const char* end = strptime(terminated.c_str(), format, &parts);
        if (end && *end == 0)
            return TryMake(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                           parts.tm_sec);
    }
    return std::nullopt;
}

DateTime DateTime::Now() {
    auto& state = Slot<GameClockState>();
    const DateTime wall = WallClock::UtcNow();
    const TimeSpan steady = Steady();
    const DateTime carried = state.utc ? *state.utc + (steady - state.steady) : wall;
    if (carried > wall) return carried;
    state = {wall, steady};
    return wall;
}

int DateTime::Year() const {
    return int(CivilDate(sinceYearOne).year());
}

int DateTime::Month() const {
    return int(unsigned(CivilDate(sinceYearOne).month()));
}

int DateTime::Day() const {
    return int(unsigned(CivilDate(sinceYearOne).day()));
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    sum.sinceYearOne.milliseconds = std::clamp<std::int64_t>((sinceYearOne + span).milliseconds, 0, lastMoment);
    return sum;
}

void WallClock::Simulate(DateTime now) {
    Slot<WallClockState>() = {ToUtc(now).AddSeconds(-Time::RealNow()), {}};
    Slot<GameClockState>() = {};
    Slot<CalendarState>() = {};
}

void WallClock::SetZone(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    tzset();
}

void WallClock::Shift(TimeSpan by) {
    auto& state = Slot<WallClockState>();
    state.shift = state.shift + by;
}

DateTime WallClock::UtcNow() {
    const auto& state = Slot<WallClockState>();
    if (state.simulatedStartUtc) return state.simulatedStartUtc->AddSeconds(Time::RealNow()) + state.shift;
    const auto sinceEpoch = chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()} + state.shift;
}

void GameClock::Restore(DateTime utc) {
    const DateTime now = DateTime::Now();
    if (utc > now) Slot<GameClockState>() = {utc, Steady()};
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) {
    const auto moment = std::time_t(std::floor((utc - DateTime::UnixEpoch()).TotalSeconds()));
    std::tm local{};
    if (!localtime_r(&moment, &local)) return {};
    return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

DateTime WallClock::ToUtc(DateTime local) {
    // Each offset that the zone has a day either side is tried; one that shows `local` at the moment it gives is a
    // reading of it. Where the clocks go back there are two, and where they go forward none: then the offset from
    // before the change, as a device reads the hour that it skips.
    const TimeSpan before = UtcOffsetAt(local - TimeSpan::FromDays(1));
    std::optional<DateTime> earliest;
    for (const TimeSpan offset : {before, UtcOffsetAt(local), UtcOffsetAt(local + TimeSpan::FromDays(1))})
        if (const DateTime utc = local - offset; UtcOffsetAt(utc) == offset && (!earliest || utc < *earliest))
            earliest = utc;
    return earliest.value_or(local - before);
}

DateTime Calendar::Now() {
    auto& latest = Slot<CalendarState>().latest;
    const DateTime local = LocalOf(DateTime::Now());
    if (!latest || local > *latest) latest = local;
    return *latest;
}

DateTime Calendar::LocalOf(DateTime moment) {
    return moment + WallClock::UtcOffset();
}

DateTime Calendar::MomentOf(DateTime local) {
    return local - WallClock::UtcOffset();
}

void Calendar::HoldAtLeast(DateTime local) {
    auto& latest = Slot<CalendarState>().latest;
    if (!latest || local > *latest) latest = local;
}

}  // namespace engine
