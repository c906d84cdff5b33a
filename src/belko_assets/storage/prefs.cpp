/*
 * Gives each type that a `Stored` preference can have its way into the platform's preferences.
 * Numbers and texts go straight through, booleans and arrays pass through PreferenceCodec, and
 * dates are kept as formatted text. No value is cached here, so each read goes back to the
 * preferences.
 */
#include "belko_assets/storage/prefs.hpp"

#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/preference_codec.hpp"
#include "platform/preferences.hpp"

using platform::Prefs;

namespace BelkoAssets {

int PreferenceStore::Read(const std::string& key, int fallback) {
    return Prefs().GetInt(key, fallback);
}
float PreferenceStore::Read(const std::string& key, float fallback) {
    return Prefs().GetFloat(key, fallback);
}
bool PreferenceStore::Read(const std::string& key, bool fallback) {
    return PreferenceCodec::GetBool(key, fallback);
}
std::string PreferenceStore::Read(const std::string& key, const std::string& fallback) {
    return Prefs().GetString(key, fallback);
}
engine::DateTime PreferenceStore::Read(const std::string& key, engine::DateTime fallback) {
    // A text that does not parse as a date gives the fallback.
    return Utilities::ParseDate(Prefs().GetString(key)).value_or(fallback);
}
std::vector<int> PreferenceStore::Read(const std::string& key, const std::vector<int>& fallback) {
    // The key is checked here because the codec has its own default for a missing one. A stored
    // array that is empty or unreadable gives no elements, not the fallback.
    return Has(key) ? PreferenceCodec::GetIntArray(key) : fallback;
}
std::vector<std::string> PreferenceStore::Read(const std::string& key, const std::vector<std::string>& fallback) {
    return Has(key) ? PreferenceCodec::GetStringArray(key) : fallback;
}
void PreferenceStore::Write(const std::string& key, int value) {
    Prefs().SetInt(key, value);
}
void PreferenceStore::Write(const std::string& key, float value) {
    Prefs().SetFloat(key, value);
}
void PreferenceStore::Write(const std::string& key, bool value) {
    PreferenceCodec::SetBool(key, value);
}
void PreferenceStore::Write(const std::string& key, const std::string& value) {
    Prefs().SetString(key, value);
}
void PreferenceStore::Write(const std::string& key, engine::DateTime value) {
    Prefs().SetString(key, Utilities::FormatDate(value));
}
void PreferenceStore::Write(const std::string& key, const std::vector<int>& value) {
    PreferenceCodec::SetIntArray(key, value);
}
void PreferenceStore::Write(const std::string& key, const std::vector<std::string>& value) {
    // When an element is too long the codec logs it and writes nothing, so the earlier value
    // stays.
    PreferenceCodec::SetStringArray(key, value);
}
bool PreferenceStore::Has(const std::string& key) {
    return Prefs().HasKey(key);
}
void PreferenceStore::Delete(const std::string& key) {
    Prefs().DeleteKey(key);
}

}  // namespace BelkoAssets
