#pragma once

#include <set>
#include <string>

#include "engine/core/signal.hpp"

/// Whether the player is in the home market, which decides ad networks and the payment channel. It is defined only
/// where the time zone and the IP address agree.
class RegionManager {
public:
    enum class Region { Undefined, Local, Global };

    static Region GetRegion();
    static bool IsLocal() { return GetRegion() == Region::Local; }
    static bool IsGlobal() { return GetRegion() == Region::Global; }
};

/// The region by the names of the device's time zone, read once a run.
class TimeZoneManager {
public:
    /// Local or Global.
    static RegionManager::Region Region();
    static bool IsLocal() { return Region() == RegionManager::Region::Local; }
};

/// The region by the IP address. The first call of any of these starts the run's one look-up, which asks up to three
/// services in turn: it ends when one names the home country or two agree.
class IPAddressManager {
public:
    static RegionManager::Region Region();
    static bool CheckingFinished();
    /// The last service's answer; empty when it failed.
    static const std::string& CountryCode();
    static const std::set<std::string>& DetectedCountryCodes();
    /// Raised when the look-up ends, unless no service answered.
    static engine::Signal<RegionManager::Region>& RegionChanged();
};
