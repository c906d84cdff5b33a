#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, to the millisecond.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The parts of "d.hh:mm:ss", each with the sign of the whole.
    int Days() const { return int(milliseconds / 86'400'000); }
    int Hours() const { return int(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return int(milliseconds / 60'000 % 60); }
    int Seconds() const { return int(milliseconds / 1000 % 60); }

    double TotalSeconds() const { return double(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    TimeSpan operator-() const { return {-milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in the years 1 to 9999, with no zone of its own: the game's moments are in UTC, and only a `Calendar`
/// reading is local. Sums stop at either end. The default is the earliest.
class DateTime {
public:
    DateTime() = default;
    /// Throws when there is no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2026-12-26", with or without a time after a "T" or a blank.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// The game's clock, in UTC: what every rule that measures how long reads. See `GameClock`; for the day and the
    /// hour, see `Calendar`.
    static DateTime Now();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return (sinceYearOne.Days() + 1) % 7; }
    TimeSpan TimeOfDay() const { return {sinceYearOne.milliseconds % 86'400'000}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// As in "2026-12-26T10:00:00".
    std::string ToIso() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceYearOne;
};

/// The device's clock, which a player may set anywhere: the system's, or a simulated one that runs with the frames.
/// Only the game clock and the calendar read it.
class WallClock {
public:
    /// From `now`, local time in the current zone.
    static void Simulate(DateTime now);
    /// Sets the clock forwards or back, as a player could.
    static void Shift(TimeSpan by);
    /// Moves the device to another zone, by its name as in "Asia/Tehran": the clock itself does not move.
    static void SetZone(const std::string& name);
    /// How far local time is ahead of UTC now, and at a moment in UTC, by the current zone's rules.
    static TimeSpan UtcOffset() { return UtcOffsetAt(UtcNow()); }
    static TimeSpan UtcOffsetAt(DateTime utc);
    /// The moment at which the current zone shows `local`: of two, the earlier; in an hour that the clocks skip, as
    /// if they had not.
    static DateTime ToUtc(DateTime local);
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow() + UtcOffset(); }
};

/// The game's one clock, for how long anything lasts. Its time, in UTC, is the later of the wall clock and its last
/// reading plus the real time that has passed since, on a steady clock of the run: a wall clock set back holds
/// nothing back, and one set forward again only gives what lies beyond where the game already is.
class GameClock {
public:
    /// Carries it on to `utc` when that is later: the game time that was stored as the game last saved, carried on
    /// by what the device says has passed since, so that a clock set back while the game is closed takes nothing
    /// back either.
    static void Restore(DateTime utc);
};

/// Which day and which hour it is: the game clock read in the device's current zone, never going back before the
/// latest moment it has shown. A change of zone so moves midnight and nothing else: east, the day comes sooner;
/// west, the calendar waits for the game clock to catch up rather than showing an hour twice.
class Calendar {
public:
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// The local reading of a moment of the game clock, in the current zone.
    static DateTime LocalOf(DateTime moment);
    /// The moment of the game clock at which the calendar shows `local`.
    static DateTime MomentOf(DateTime local);
    /// It shows nothing before `local` from now on: for a day that a save had already reached.
    static void HoldAtLeast(DateTime local);
};

}  // namespace engine
