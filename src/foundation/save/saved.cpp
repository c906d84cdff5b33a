/*
 * Stores dates in the save store as text, since it has no map for them.
 */
#include "foundation/save/saved.hpp"

#include "belko_assets/storage/date_text.hpp"

std::string SaveStore::Read(const std::string& key, const std::string& fallback) {
    return FileBasedPrefs::GetString(key, fallback);
}

engine::DateTime SaveStore::Read(const std::string& key, const engine::DateTime& fallback) {
    // Text that does not parse as a date gives the fallback rather than an error.
    return BelkoAssets::Utilities::ParseDate(FileBasedPrefs::GetString(key)).value_or(fallback);
}

void SaveStore::Write(const std::string& key, const engine::DateTime& value) {
    FileBasedPrefs::SetString(key, BelkoAssets::Utilities::FormatDate(value));
}
