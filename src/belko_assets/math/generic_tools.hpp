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

private:
    static std::size_t SecureIndex(std::size_t count);
};
