#pragma once

#include <algorithm>

#include "belko_assets/storage/prefs.hpp"

/// How often a kind of rewarded ad has been watched in its period, against a limit that is read anew at each use.
///
/// Play only adds to it, one watch at a time, up to the limit; so whatever the preferences file says, it is read within
/// 0 and the limit. A damaged count then gives no watch beyond the limit and takes none of those left, and the watches
/// left never overflow, however far outside it the stored number lies.
class WatchCount : public PrefInt {
public:
    using PrefInt::PrefInt;
    using PrefInt::operator=;

    int Watched(int limit) const { return std::clamp(Get(), 0, std::max(limit, 0)); }
    int Left(int limit) const { return std::max(limit, 0) - Watched(limit); }
    /// One more, counted on from what can have been watched.
    void Add() const { Set(engine::AddSaturated(std::max(Get(), 0), 1)); }
};
