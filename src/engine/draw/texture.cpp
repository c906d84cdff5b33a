/*
 * Hands out increasing ids, starting at 1, from an atomic counter.
 */
#include "engine/draw/texture.hpp"

#include <atomic>

namespace engine {

std::uint64_t Texture::NextId() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace engine
