/*
 * Adapts the save store to the interface that `Stored` properties use, so that a typed property
 * can read and write progress by key. Overloads on the value's type lead to the matching typed
 * call of `FileBasedPrefs`, with dates passing through strings. No value is kept here, and a write
 * lasts beyond the run only once the store is saved.
 */
#pragma once

#include <string>

#include "belko_assets/storage/stored.hpp"
#include "engine/core/date_time.hpp"
#include "foundation/save/file_based_prefs.hpp"

/// The save store, as the home of a `Stored` property.
struct SaveStore {
    // The fallback's type picks the overload, as a return type cannot: 0.5f leads to `GetFloat`.
    // Pass text as a `std::string`, because a bare literal converts to `bool` first.
    static int Read(const std::string& key, const int& fallback) { return FileBasedPrefs::GetInt(key, fallback); }
    static float Read(const std::string& key, const float& fallback) { return FileBasedPrefs::GetFloat(key, fallback); }
    static bool Read(const std::string& key, const bool& fallback) { return FileBasedPrefs::GetBool(key, fallback); }
    static std::string Read(const std::string& key, const std::string& fallback);
    static engine::DateTime Read(const std::string& key, const engine::DateTime& fallback);

    static void Write(const std::string& key, const int& value) { FileBasedPrefs::SetInt(key, value); }
    static void Write(const std::string& key, const float& value) { FileBasedPrefs::SetFloat(key, value); }
    static void Write(const std::string& key, const bool& value) { FileBasedPrefs::SetBool(key, value); }
    static void Write(const std::string& key, const std::string& value) { FileBasedPrefs::SetString(key, value); }
    static void Write(const std::string& key, const engine::DateTime& value);

    static bool Has(const std::string& key) { return FileBasedPrefs::HasKey(key); }
    static void Delete(const std::string& key) { FileBasedPrefs::DeleteKey(key); }
};

// Progress that is read and written through on every access: `SavedInt streak{"DailyBonusStreak"};`
using SavedInt = BelkoAssets::Stored<SaveStore, int>;
using SavedFloat = BelkoAssets::Stored<SaveStore, float>;
using SavedBool = BelkoAssets::Stored<SaveStore, bool>;
using SavedString = BelkoAssets::Stored<SaveStore, std::string>;
using SavedDate = BelkoAssets::Stored<SaveStore, engine::DateTime>;
