#pragma once

#include <functional>
#include <optional>
#include <random>

#include "platform/device.hpp"
#include "platform/storage.hpp"

namespace platform {

/// Its ids are random, kept in the data folder, and say nothing about the machine.
class DesktopDevice : public DeviceInfo {
public:
    DesktopDevice(Storage& storage, std::optional<TimeZoneNames> timeZone, std::optional<std::uint64_t> seed,
                  std::function<std::optional<DeviceStart>()> started);

    std::string AdvertisingId() override;
    std::string DeviceIdHash() override;
    std::string InstallationId() override;

    TimeZoneNames TimeZone() const override;
    std::optional<DeviceStart> Started() const override { return started(); }
    bool IsAppInstalled(std::string_view id) const override { return id == appId; }
    std::uint8_t RandomByte() override;

private:
    /// 64 hexadecimal digits that are the same at every start, and unrelated for each purpose.
    std::string IdFor(std::string_view purpose);

    Storage& storage;
    std::optional<TimeZoneNames> timeZone;
    std::function<std::optional<DeviceStart>()> started;
    std::optional<std::mt19937_64> seededRandom;
    std::string rootId;
};

/// Those of `TZ`, or else of the system's zone.
TimeZoneNames SystemTimeZoneNames();
/// The boot-time clock, which goes on while the machine sleeps, and the id of this boot.
std::optional<DeviceStart> SystemDeviceStart();

}  // namespace platform
