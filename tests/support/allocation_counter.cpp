#include "support/allocation_counter.h"

namespace {

thread_local size_t allocations = 0;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers own the allocator, and call this after each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t /*size*/) {
    ++allocations;
}

#else

// These take the place of the C library's entries in the whole process, and pass each call on.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

} // extern "C"

#endif
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace Testing {

AllocationCounter::AllocationCounter() : start_(allocations) {}

size_t AllocationCounter::Count() const {
    return allocations - start_;
}

} // namespace Testing
