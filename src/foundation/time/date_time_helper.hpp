#pragma once

#include <string>

#include "engine/core/date_time.hpp"

namespace BelkoAssets::Utilities {

/// Dates under a key that is only known at run time; a fixed key is better off as a `PrefDate` or `SavedDate`.
/// A missing or unreadable date gives the default.
struct DateTimeHelper {
    // In the preferences.
    static void Set(const std::string& key, engine::DateTime value);
    static engine::DateTime Get(const std::string& key, engine::DateTime defaultValue);

    // In the save store.
    static void Set_FBP(const std::string& key, engine::DateTime value);
    static engine::DateTime Get_FBP(const std::string& key, engine::DateTime defaultValue);
};

}  // namespace BelkoAssets::Utilities
