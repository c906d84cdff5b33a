/*
 * Answers the game's questions about its machine: ids, time zone, boot and random bytes. The ids
 * share one random root, read from storage or made when first needed, then hashed with a purpose
 * and cut to length. A time zone or seed given to the constructor takes the place of the system's.
 */
#include "platform/desktop/desktop_device.hpp"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/crypto.hpp"

namespace platform {
namespace {

constexpr std::string_view idFileName = "device.id";

std::string SystemZoneId() {
    const char* variable = std::getenv("TZ");
    std::error_code ignored;
    std::string id = variable ? variable : std::filesystem::read_symlink("/etc/localtime", ignored).string();
    constexpr std::string_view folder = "zoneinfo/";
    // Keeps what follows the last "zoneinfo/": "/usr/share/zoneinfo/Europe/Paris" gives
    // "Europe/Paris", while "UTC" stays whole.
    if (const auto start = id.rfind(folder); start != std::string::npos) id.erase(0, start + folder.size());
    return id;
}

}  // namespace

TimeZoneNames SystemTimeZoneNames() {
    constexpr std::time_t quarterYear = 91 * 24 * 3600;
    // localtime_r need not read TZ itself, so the zone is set up first.
    tzset();
    TimeZoneNames names{"", "", SystemZoneId()};
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Samples 91 days apart span the seasons, so a zone that changes its clocks normally shows
        // both its names.
        const std::time_t moment = std::time(nullptr) + quarter * quarterYear;
        std::tm local{};
        if (localtime_r(&moment, &local)) (local.tm_isdst > 0 ? names.daylight : names.standard) = local.tm_zone;
    }
    if (names.daylight.empty()) names.daylight = names.standard;
    return names;
}

std::optional<DeviceStart> SystemDeviceStart() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    timespec sinceBoot{};
    if (!std::getline(file, id) || id.empty() || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) return std::nullopt;
    return DeviceStart{id, double(sinceBoot.tv_sec) + double(sinceBoot.tv_nsec) / 1e9};
}

DesktopDevice::DesktopDevice(Storage& storage, std::optional<TimeZoneNames> timeZone, std::optional<std::uint64_t> seed,
                             std::function<std::optional<DeviceStart>()> started)
    : storage(storage), timeZone(std::move(timeZone)), started(std::move(started)) {
    if (seed) seededRandom.emplace(*seed);
}

std::string DesktopDevice::IdFor(std::string_view purpose) {
    if (rootId.empty()) rootId = storage.Read(idFileName).value_or("");
    if (rootId.empty()) {
        // The root stays in memory too, so the ids hold for this run even if the write fails.
        rootId = ToHex(SecureRandomBytes(16));
        storage.Write(idFileName, rootId);
    }
    return Sha256Hex(rootId + std::string(purpose));
}

std::string DesktopDevice::AdvertisingId() {
    std::string id = IdFor("advertising").substr(0, 32);
    // Each position counts the dashes already put in: 32 digits become 36 characters, in groups of
    // 8, 4, 4, 4 and 12.
    for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, 1, '-');
    return id;
}

std::string DesktopDevice::DeviceIdHash() {
    return IdFor("device").substr(0, 20);
}

std::string DesktopDevice::InstallationId() {
    return IdFor("installation").substr(0, 32);
}

TimeZoneNames DesktopDevice::TimeZone() const {
    return timeZone ? *timeZone : SystemTimeZoneNames();
}

std::uint8_t DesktopDevice::RandomByte() {
    return seededRandom ? static_cast<std::uint8_t>((*seededRandom)())
                        : static_cast<std::uint8_t>(SecureRandomBytes(1)[0]);
}

}  // namespace platform
