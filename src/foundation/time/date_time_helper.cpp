/*
 * Builds a short-lived property for the key on each call and passes the date through it, keeping
 * no state of its own.
 */
#include "foundation/time/date_time_helper.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "foundation/save/saved.hpp"

namespace BelkoAssets::Utilities {

void DateTimeHelper::Set(const std::string& key, engine::DateTime value) {
    PrefDate(key).Set(value);
}
engine::DateTime DateTimeHelper::Get(const std::string& key, engine::DateTime defaultValue) {
    return PrefDate(key, defaultValue);
}
void DateTimeHelper::Set_FBP(const std::string& key, engine::DateTime value) {
    // Changes memory only, until the store is next saved.
    SavedDate(key).Set(value);
}
engine::DateTime DateTimeHelper::Get_FBP(const std::string& key, engine::DateTime defaultValue) {
    // Converting the property to the returned `DateTime` is what reads the store.
    return SavedDate(key, defaultValue);
}

}  // namespace BelkoAssets::Utilities
