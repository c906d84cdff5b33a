#pragma once

#include <cstddef>
#include <map>
#include <optional>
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
    /// They hold a copy of the save file, which may take 4 MB, as a text, which may double it with its escapes.
    static constexpr std::size_t maxFileSize = 16 << 20;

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

    /// All values but one, as one line of JSON, for whoever must keep them when the file cannot be written.
    std::string Snapshot(std::string_view leftOut) const;
    /// Takes the values of such a snapshot in place of all others, to be written at the next flush. False, and nothing
    /// changed, when it is not one.
    bool ReplaceWith(std::string_view snapshot);

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    /// The values of a JSON object; none when the text is not one, and then `whyNot`, where given, says why.
    static std::optional<std::map<std::string, Value, std::less<>>> Parse(std::string_view text,
                                                                          std::string* whyNot = nullptr);
    std::string Text(int indent, std::string_view leftOut = {}) const;
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    Storage& storage;
    std::map<std::string, Value, std::less<>> values;
    bool hasChanges = false;
};

Preferences& Prefs();

}  // namespace platform
