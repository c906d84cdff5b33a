#pragma once

#include <string>

#include "belko_assets/advertisement/watch_count.hpp"

/// How many of the kitchen's rewarded ads have been watched today.
struct AdWatchCounts {
    /// `kind` is "AT" (extra time), "AC" (extra customers) or "SC" (second chance).
    static WatchCount Revive(const std::string& kind) { return WatchCount("ReviveWatchCount_" + kind); }
    static WatchCount DoubleCoin() { return WatchCount("DoubleCoinWatchCount"); }

    /// Clears every count when the day that they count has ended: once a day, as soon as a kitchen's popup or the
    /// map's clock sees midnight pass, whichever comes first. The map's clock does not run in a kitchen, so a level
    /// played across midnight renews them there, and the map's new day that follows leaves them as they are.
    static void RenewIfDayIsOver();
    /// A load-time hook: from now on, a new day that the map notices renews the counts too.
    static void Initialize();
};
