#include "belko_assets/math/generic_tools.hpp"

#include <stdexcept>

#include "platform/device.hpp"

std::size_t GenericTools::SecureIndex(std::size_t count) {
    // Bytes from this one up are drawn again, or the low indices would be favoured.
    const std::size_t limit = count * (255 / count);
    if (limit == 0) throw std::length_error("Shuffle takes at most 255 elements");
    for (;;)
        if (const std::size_t byte = platform::Device().RandomByte(); byte < limit) return byte % count;
}
