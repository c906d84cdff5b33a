/*
 * Converts saved data between four typed maps in memory and JSON that holds four lists of key and
 * value pairs. Loading parses the text into `Lists`, then turns each list into a map; saving goes
 * the same way back. The names in the `Describe` methods are the saved format, so they must keep
 * matching the files players already have.
 */
#include "foundation/save/save_file_model.hpp"

#include <vector>

#include "engine/data/json.hpp"

namespace {

template <class T>
struct Item {
    std::string key;
    T value{};

    void Describe(engine::Schema& schema) {
        schema.Field("Key", key);
        schema.Field("Value", value);
    }
};

struct Lists {
    std::vector<Item<std::string>> strings;
    std::vector<Item<int>> ints;
    std::vector<Item<float>> floats;
    std::vector<Item<bool>> bools;

    void Describe(engine::Schema& schema) {
        schema.Field("StringData", strings);
        schema.Field("IntData", ints);
        schema.Field("FloatData", floats);
        schema.Field("BoolData", bools);
    }
};

template <class T>
auto ToMap(std::vector<Item<T>>& items) {
    std::map<std::string, T, std::less<>> map;
    // The key is copied, not moved, so that the error can still name it.
    for (auto& [key, value] : items)
        if (!map.emplace(key, std::move(value)).second) throw engine::JsonError("the key " + key + " is listed twice");
    return map;
}

// Items come out in key order, whatever order they were set in.
template <class T>
auto ToList(const std::map<std::string, T, std::less<>>& map) {
    std::vector<Item<T>> items;
    for (const auto& [key, value] : map) items.push_back({key, value});
    return items;
}

}  // namespace

FileBasedPrefsSaveFileModel FileBasedPrefsSaveFileModel::FromJson(std::string_view json) {
    auto lists = engine::FromJson<Lists>(json);
    FileBasedPrefsSaveFileModel model;
    // Each list is checked alone, so one key may stand in both `IntData` and `BoolData`.
    model.maps = {ToMap(lists.strings), ToMap(lists.ints), ToMap(lists.floats), ToMap(lists.bools)};
    return model;
}

std::string FileBasedPrefsSaveFileModel::ToJson() const {
    const auto& [strings, ints, floats, bools] = maps;
    return engine::ToJson(Lists{ToList(strings), ToList(ints), ToList(floats), ToList(bools)});
}
