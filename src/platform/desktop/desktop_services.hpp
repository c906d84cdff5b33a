#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/device.hpp"
#include "platform/settings.hpp"

namespace engine {
class Application;
}

namespace platform {

struct DesktopOptions {
    std::filesystem::path dataFolder{};  // by default, the user's own
    Settings settings{};
    std::string openingLink{};

    // The rest is for tests and tools.
    bool syncsToDisk = true;
    /// For frames that are stepped faster than real time: while a request is under way, each takes a real
    /// sixtieth of a second, so that the game's time-outs stay fair to the server.
    bool waitsForNetwork = false;
    std::function<bool(const std::string& url)> browser{};
    std::function<bool()> isReachable{};
    std::optional<TimeZoneNames> timeZone{};
    std::optional<std::uint64_t> seed{};  // for `Device().RandomByte()`
    /// For `Device().Started()`; by default, the system's.
    std::function<std::optional<DeviceStart>()> deviceStart{};

    /// No fsync, no real browser, repeatable chance, patience with the network, and a device that starts afresh with
    /// every run.
    static DesktopOptions Simulated(std::filesystem::path dataFolder, Settings settings = {}, std::uint64_t seed = 1);
};

/// Gives a run its outside world; call it before the first scene, and before opening a window.
/// False when another copy of the game holds the data folder: that copy has been called on and handed the opening
/// link, if any, nothing was touched, and this one should exit. Throws, saying why, when that copy could not be
/// called on or handed the link.
[[nodiscard]] bool InstallDesktopServices(engine::Application& application, DesktopOptions options);

/// Delivers the launches, and their links, that later copies have handed over: a few at a time, and each once, however
/// often it was repeated in a flood of them. Each frame does so, so this is for a run that stands still.
void DeliverHandedOverLaunches();

}  // namespace platform
