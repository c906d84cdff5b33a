/*
 * Moves a record's values between the preferences, the fetched configuration and the typed data
 * that the subclass holds. `LoadData` puts the cached text in place of the data,
 * `UpdateDataFromFirebase` merges the remote text over that, and `SaveData` writes the outcome
 * back for the next run to start from. Loading has to come before updating, or the older cache
 * would replace the remote values.
 */
#include "gamedata/remote/remote_config_data.hpp"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/data/json_reader.hpp"
#include "platform/preferences.hpp"
#include "platform/remote_config.hpp"

void AnyRemoteConfigData::Describe(engine::Schema& schema) {
    schema.Required("remote_key", remote_key);
}

void AnyRemoteConfigData::LoadData() {
    if (!platform::Prefs().HasKey(PreferenceKey())) return;
    try {
        ReplaceWith(platform::Prefs().GetString(PreferenceKey()));
    } catch (const engine::JsonError& error) {
        engine::Log::Error("RemoteConfig {} loading data failed with error:{}", remote_key, error.what());
    }
}

bool AnyRemoteConfigData::HasRemoteValue() const {
    return !platform::Remote().GetString(remote_key).empty();
}

bool AnyRemoteConfigData::UpdateDataFromFirebase() {
    try {
        // A record that the server has no value for fails here too, as the empty text that it reads.
        const std::string json = platform::Remote().GetString(remote_key);
        // This throws before anything is assigned, so a refused text leaves the data, the flag and
        // the cache as they were.
        MergeIn(json);
        engine::Log::Info("RemoteConfig {} updating with value: {}", remote_key, json);
        isFetched = true;
        // Listeners already find the merged values in `Data()` and `IsFetched()` true.
        fetched.Raise();
        SaveData();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("RemoteConfig {} update failed! error message:{}", remote_key, error.what());
        return false;
    }
}

void UpdateEachFromFirebase(const std::vector<engine::Asset<AnyRemoteConfigData>>& records) {
    std::vector<std::string_view> absent;
    for (const auto& record : records) {
        if (!record->HasRemoteValue()) absent.push_back(record->RemoteKey());
        record->UpdateDataFromFirebase();
    }
    if (!absent.empty())
        engine::Log::Info("RemoteConfig has no remote value for {}, which keep their own", fmt::join(absent, ", "));
}

void AnyRemoteConfigData::SaveData() {
    platform::Prefs().SetString(PreferenceKey(), ToJson());
}

std::map<std::string, std::string> AnyRemoteConfigData::ToDictionary() const {
    const auto data = engine::ReadJsonText(ToJson());
    std::map<std::string, std::string> members;
    // `dump` gives JSON, not bare text: the number 3 becomes `3`, but the string `abc` keeps its
    // quotation marks.
    for (const auto& member : data.items()) members[member.key()] = member.value().dump();
    return members;
}
