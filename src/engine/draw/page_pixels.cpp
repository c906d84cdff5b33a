#include "engine/draw/page_pixels.hpp"

#include <sys/mman.h>

#include <stdexcept>

#include "engine/draw/texture.hpp"

namespace {

/// Faulting in a picture's memory 4 KB at a time can take ten times as long as decoding it.
void* AllocateInHugePages(std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t hugePage = 2 << 20;
    if (void* memory = nullptr; size >= hugePage && posix_memalign(&memory, hugePage, size) == 0) {
        madvise(memory, size, MADV_HUGEPAGE);
        return memory;
    }
#endif
    return std::malloc(size);
}

}  // namespace

#define QOI_IMPLEMENTATION
#define QOI_MALLOC AllocateInHugePages
#define QOI_FREE std::free
#include <qoi.h>

namespace engine {

PagePixels::PagePixels(const Texture& page) {
    qoi_desc format{};
    data.reset(static_cast<std::uint8_t*>(qoi_read(page.file.c_str(), &format, 4)));
    if (!data || int(format.width) != page.width || int(format.height) != page.height)
        throw std::runtime_error("cannot read the picture " + page.file.string());
}

}  // namespace engine
