#include "foundation/time/game_clock.hpp"

#include <fmt/format.h>

#include <sstream>

#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/time/game_timer.hpp"
#include "platform/device.hpp"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Kept in the preferences and, as a floor that outlives them, in the save file.
const std::string clockKey = "GameClockUtc", deviceKey = "GameClockDeviceStart";

/// The game's time as it last saved, and the device's start and time since then at that moment.
struct Reading {
    DateTime utc;
    std::optional<platform::DeviceStart> device;
};

std::string DeviceText(const std::optional<platform::DeviceStart>& device) {
    return device ? fmt::format("{} {:.3f}", device->id, device->uptimeSeconds) : "";
}

std::optional<platform::DeviceStart> ReadDevice(const std::string& text) {
    std::istringstream words(text);
    platform::DeviceStart device;
    if (!(words >> device.id >> device.uptimeSeconds) || device.uptimeSeconds < 0) return std::nullopt;
    return device;
}

/// A time that the save's next day does not support, as no save of play can hold one more than a day ahead of it, is
/// as damaged as one that cannot be read. Written in UTC even before moments were, so read as UTC either way.
std::optional<Reading> Read(const std::string& clockText, const std::string& deviceText,
                            std::optional<DateTime> nextDay) {
    const auto clock = BelkoAssets::Utilities::ParseDateText(clockText);
    if (!clock || clock->value >= lastDeviceMoment) return std::nullopt;
    if (nextDay && clock->value > engine::Calendar::MomentOf(*nextDay).AddDays(2)) return std::nullopt;
    return Reading{clock->value, ReadDevice(deviceText)};
}

/// What has surely passed since the reading: on the same device start, exactly the time it has run since; after a
/// device restart, at least the time since that.
TimeSpan PassedSince(const Reading& reading) {
    const auto now = platform::Device().Started();
    if (!now || !reading.device) return {};
    const bool isSameStart = now->id == reading.device->id && now->uptimeSeconds >= reading.device->uptimeSeconds;
    return TimeSpan::FromSeconds(now->uptimeSeconds - (isSameStart ? reading.device->uptimeSeconds : 0));
}

void StoreClock() {
    const DateTime now = DateTime::Now();
    const std::string device = DeviceText(platform::Device().Started());
    PrefDate(clockKey).Set(now);
    SavedDate(clockKey).Set(now);
    PrefString(deviceKey).Set(device);
    SavedString(deviceKey).Set(device);
}

}  // namespace

void GameClockStore::Restore() {
    const std::optional<DateTime> nextDay = GameTimer::SavedNextDay();
    std::optional<Reading> latest;
    for (auto reading : {Read(PrefString(clockKey), PrefString(deviceKey), nextDay),
                         Read(SavedString(clockKey), SavedString(deviceKey), nextDay)})
        if (reading && (!latest || reading->utc > latest->utc)) latest = reading;
    if (latest)
        engine::GameClock::Restore(latest->utc + PassedSince(*latest));
    else if (nextDay && *nextDay < lastDeviceMoment)
        // With both copies lost, the day that the save had reached is where the game had got to.
        engine::GameClock::Restore(engine::Calendar::MomentOf(nextDay->AddDays(-1)));
    // No day comes twice, whatever zone the device has moved to since.
    if (nextDay && *nextDay <= engine::Calendar::Now().AddDays(2)) engine::Calendar::HoldAtLeast(nextDay->AddDays(-1));
    FileBasedPrefs::Saving().Add(&StoreClock);
}

bool IsPlayedMoment(DateTime moment, engine::TimeSpan ahead) {
    return moment <= DateTime::Now() + ahead && moment >= TovoSegment::FirstOpenDate();
}
