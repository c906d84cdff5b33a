#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view appId = "com.kitchora.game";
inline constexpr std::string_view appVersion = "1.0.0";
inline constexpr int appVersionCode = 1;

struct TimeZoneNames {
    std::string standard;  // "CET", "+0330"
    std::string daylight;  // "CEST"; the standard name where there is no summer time
    std::string display;   // "Europe/Berlin"
};

/// A clock that the player cannot set: how long the device has run since it last started, and which start that is.
struct DeviceStart {
    std::string id;
    double uptimeSeconds = 0;
};

/// What the game may know of the machine it runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    // The three ids last as long as the installation.
    virtual std::string AdvertisingId() = 0;
    virtual std::string DeviceIdHash() = 0;
    virtual std::string InstallationId() = 0;

    virtual TimeZoneNames TimeZone() const = 0;
    /// Nothing where the device cannot say.
    virtual std::optional<DeviceStart> Started() const = 0;
    virtual bool IsAppInstalled(std::string_view id) const = 0;
    /// From a cryptographic source, unless a tool has asked for a repeatable run.
    virtual std::uint8_t RandomByte() = 0;
};

DeviceInfo& Device();

}  // namespace platform
