#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Storage;

/// Texts, integers and floats by key. A key holds one value; reading it as another type gives the default.
///
/// Changes reach the disk only on Flush, which a save does: progress is split between this and the save
/// file, and the two must not drift apart.
class Preferences {
public:
    static constexpr std::string_view fileName = "preferences.json";

    explicit Preferences(Storage& storage);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// False when the file could not be written; the values stay in memory for the next try.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    Storage& storage;
    std::map<std::string, Value, std::less<>> values;
    bool hasChanges = false;
};

Preferences& Prefs();

}  // namespace platform
