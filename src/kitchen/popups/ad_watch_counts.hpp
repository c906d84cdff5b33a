#pragma once

#include <string>

#include "belko_assets/advertisement/watch_count.hpp"

/// How many of the kitchen's rewarded ads have been watched today.
struct AdWatchCounts {
    /// `kind` is "AT" (extra time), "AC" (extra customers) or "SC" (second chance).
    static WatchCount Revive(const std::string& kind) { return WatchCount("ReviveWatchCount_" + kind); }
    static WatchCount DoubleCoin() { return WatchCount("DoubleCoinWatchCount"); }
    static void ResetRevives();

    /// Midnight has passed since the map's clock last looked. That clock does not run in a kitchen.
    static bool IsDayOver();
    /// A load-time hook: from now on, a new day that the map notices resets all the counts.
    static void Initialize();
};
