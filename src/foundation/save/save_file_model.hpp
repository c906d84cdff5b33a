#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

/// What a save holds, and its JSON form. `T` is `std::string`, `int`, `float` or `bool`.
class FileBasedPrefsSaveFileModel {
public:
    /// Throws `engine::JsonError` for malformed text, or a key that one list holds twice.
    static FileBasedPrefsSaveFileModel FromJson(std::string_view json);
    std::string ToJson() const;

    template <class T>
    T GetValueFromKey(std::string_view key, const T& defaultValue) const {
        const auto& map = std::get<Map<T>>(maps);
        const auto entry = map.find(key);
        return entry == map.end() ? defaultValue : entry->second;
    }
    template <class T>
    void UpdateOrAddData(std::string_view key, T value) {
        std::get<Map<T>>(maps).insert_or_assign(std::string(key), std::move(value));
    }
    template <class... T>
    bool Has(std::string_view key) const {
        return (std::get<Map<T>>(maps).contains(key) || ...);
    }
    template <class... T>
    void Delete(std::string_view key) {
        (std::get<Map<T>>(maps).erase(std::string(key)), ...);
    }

private:
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    std::tuple<Map<std::string>, Map<int>, Map<float>, Map<bool>> maps;
};
