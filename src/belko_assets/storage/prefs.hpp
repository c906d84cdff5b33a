/*
 * Joins the preferences to the `Stored` template: a set of static overloads, one pair for each
 * type, and short names for the resulting properties. `Stored` calls Read and Write with its own
 * value type, and that type alone picks the overload and with it the stored format.
 */
#pragma once

#include <string>
#include <vector>

#include "belko_assets/storage/stored.hpp"
#include "engine/core/date_time.hpp"

namespace BelkoAssets {

/// The preferences, as a store for `Stored`.
struct PreferenceStore {
    static int Read(const std::string& key, int fallback);
    static float Read(const std::string& key, float fallback);
    // A string literal would land here and not in the text overload, since a pointer converts to
    // bool before it converts to a std::string. Pass a real std::string, as `Stored` does.
    static bool Read(const std::string& key, bool fallback);
    static std::string Read(const std::string& key, const std::string& fallback);
    static engine::DateTime Read(const std::string& key, engine::DateTime fallback);
    static std::vector<int> Read(const std::string& key, const std::vector<int>& fallback);
    static std::vector<std::string> Read(const std::string& key, const std::vector<std::string>& fallback);

    static void Write(const std::string& key, int value);
    static void Write(const std::string& key, float value);
    static void Write(const std::string& key, bool value);
    static void Write(const std::string& key, const std::string& value);
    static void Write(const std::string& key, engine::DateTime value);
    static void Write(const std::string& key, const std::vector<int>& value);
    static void Write(const std::string& key, const std::vector<std::string>& value);

    // `Stored::Exists` needs this, and the array overloads of Read use it to choose between the
    // stored value and the fallback.
    static bool Has(const std::string& key);
    static void Delete(const std::string& key);
};

}  // namespace BelkoAssets

// Settings, counters, caches and event state. Core progress belongs in the save store: see `SavedInt`.
using PrefInt = BelkoAssets::Stored<BelkoAssets::PreferenceStore, int>;
using PrefFloat = BelkoAssets::Stored<BelkoAssets::PreferenceStore, float>;
using PrefBool = BelkoAssets::Stored<BelkoAssets::PreferenceStore, bool>;
using PrefString = BelkoAssets::Stored<BelkoAssets::PreferenceStore, std::string>;
using PrefDate = BelkoAssets::Stored<BelkoAssets::PreferenceStore, engine::DateTime>;
using PrefIntArray = BelkoAssets::Stored<BelkoAssets::PreferenceStore, std::vector<int>>;
using PrefStringArray = BelkoAssets::Stored<BelkoAssets::PreferenceStore, std::vector<std::string>>;
