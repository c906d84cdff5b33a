#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class GenericTools {
public:
    /// Throws for more than 255 elements.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t count = list.size(); count > 1; --count) std::swap(list[SecureIndex(count)], list[count - 1]);
    }
    /// A shuffle that can be repeated: each place in turn swaps with the one that `indices` names for it.
    template <class T>
    static void Shuffle(std::vector<T>& list, const std::vector<int>& indices) {
        for (std::size_t i = 0; i < indices.size(); ++i) std::swap(list.at(i), list.at(indices[i]));
    }

    template <class Map>
    static void AddOrUpdate(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
        dictionary.insert_or_assign(key, std::move(value));
    }

private:
    static std::size_t SecureIndex(std::size_t count);
};
