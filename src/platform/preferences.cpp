/*
 * Holds the game's settings as a sorted map from key to whole number, float or string, and keeps
 * it in storage as one JSON object. The map is loaded once, on construction; after that reads and
 * changes touch memory alone, and changes raise a flag that Flush acts on. Parse and Text are the
 * two directions between map and JSON, shared by the file and by the snapshots, so both follow the
 * same rules.
 */
#include "platform/preferences.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/data/json_reader.hpp"
#include "platform/storage.hpp"

namespace platform {

using Json = nlohmann::json;

Preferences::Preferences(Storage& storage) : storage(storage) {
    Load();
}

void Preferences::Load() {
    const auto text = storage.Read(fileName);
    if (!text) return;

    std::string whyNot;
    if (auto parsed = Parse(*text, &whyNot)) {
        values = std::move(*parsed);
        return;
    }
    // Set aside rather than overwritten: it holds a copy of the player's progress.
    const std::string keptName = std::string(fileName) + ".damaged";
    engine::Log::Error("{} is damaged ({}); kept as {}", fileName, whyNot, keptName);
    // The values stay empty after this, so the getters give their defaults, and a later Flush
    // writes a new file under the usual name.
    storage.Rename(fileName, keptName);
}

// Gives nothing when the text as a whole cannot be used, with the reason in whyNot if the caller
// passed one. Single entries of an unsupported kind are skipped without failing the rest.
auto Preferences::Parse(std::string_view text, std::string* whyNot)
    -> std::optional<std::map<std::string, Value, std::less<>>> {
    Json json;
    try {
        json = engine::ReadJsonText(text, maxFileSize);
    } catch (const engine::JsonError& error) {
        if (whyNot) *whyNot = error.what();
        return {};
    }
    if (!json.is_object()) {
        if (whyNot) *whyNot = "not one JSON object";
        return {};
    }
    std::map<std::string, Value, std::less<>> parsed;
    for (const auto& [key, value] : json.items()) {
        // The JSON type decides the held type: 5 becomes an int and 5.0 a float. A whole number
        // beyond the range of int, such as 3000000000, is left out, as are booleans, nulls, arrays
        // and objects.
        if (value.is_string())
            parsed[key] = value.get<std::string>();
        else if (value.is_number_float())
            parsed[key] = value.get<float>();
        else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
            parsed[key] = value.get<int>();
    }
    return parsed;
}

std::string Preferences::Text(int indent, std::string_view leftOut) const {
    Json json = Json::object();
    for (const auto& [key, value] : values)
        if (key != leftOut) std::visit([&](const auto& held) { json[key] = held; }, value);
    // An indent of -1, as Snapshot passes, puts everything on one line. Invalid UTF-8 is replaced,
    // where the default would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Preferences::Flush() {
    if (!hasChanges) return true;
    // The flag stays up when the write fails, so the next Flush tries again.
    hasChanges = storage.Write(fileName, Text(1)) != WriteResult::Written;
    return !hasChanges;
}

std::string Preferences::Snapshot(std::string_view leftOut) const {
    return Text(-1, leftOut);
}

bool Preferences::ReplaceWith(std::string_view snapshot) {
    // Parsed in full before anything is touched, so an unusable snapshot leaves the present values
    // as they were. A usable one replaces them all: keys it lacks are gone afterwards.
    auto parsed = Parse(snapshot);
    if (!parsed) return false;
    values = std::move(*parsed);
    hasChanges = true;
    return true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    // Null also when the key holds another type, so GetInt on a stored float gives the default and
    // converts nothing.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// Setting a value equal to the held one leaves the flag alone and so causes no write. The type is
// part of the comparison: the float 1 over the int 1 is a change, and later GetInt calls no longer
// find it.
void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end())
        values.emplace(key, std::move(value));
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;
    hasChanges = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    // Deleting a key that is not there is no change, so it leads to no write.
    if (entry == values.end()) return;
    values.erase(entry);
    hasChanges = true;
}

void Preferences::DeleteAll() {
    values.clear();
    hasChanges = true;
}

}  // namespace platform
