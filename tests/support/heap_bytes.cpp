/*
 * Asks the sanitizer's runtime for the bytes in use, or glibc's allocator where there is none.
 */
#include "support/heap_bytes.h"

#include <malloc.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace Testing {

std::size_t HeapBytes() {
    // The weak symbol's address is null when no sanitizer is linked in.
    if (__sanitizer_get_current_allocated_bytes) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc mapped separately are counted in hblkhd alone.
    return heap.uordblks + heap.hblkhd;
}

} // namespace Testing
