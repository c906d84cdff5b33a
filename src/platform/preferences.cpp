#include "platform/preferences.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.hpp"
#include "platform/storage.hpp"

namespace platform {

using Json = nlohmann::json;

Preferences::Preferences(Storage& storage) : storage(storage) {
    Load();
}

void Preferences::Load() {
    const auto text = storage.Read(fileName);
    if (!text) return;

    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        // Set aside rather than overwritten: it holds a copy of the player's progress.
        const std::string keptName = std::string(fileName) + ".damaged";
        engine::Log::Error("{} is damaged; kept as {}", fileName, keptName);
        storage.Rename(fileName, keptName);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
            values[key] = value.get<int>();
    }
}

bool Preferences::Flush() {
    if (!hasChanges) return true;
    Json json = Json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
    const std::string text = json.dump(1, ' ', false, Json::error_handler_t::replace);
    hasChanges = storage.Write(fileName, text) != WriteResult::Written;
    return !hasChanges;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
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
    if (entry == values.end()) return;
    values.erase(entry);
    hasChanges = true;
}

void Preferences::DeleteAll() {
    values.clear();
    hasChanges = true;
}

}  // namespace platform
