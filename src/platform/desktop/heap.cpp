#include "platform/desktop/heap.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace platform {

void PrepareHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t hugePage = 2 << 20, room = 256 << 20;
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * room)) return;
    // Only addresses are set aside here. The heap keeps them, and the advice, when the block is freed.
    void* block = std::aligned_alloc(hugePage, room);
    if (block) madvise(block, room, MADV_HUGEPAGE);
    std::free(block);
#endif
}

}  // namespace platform
