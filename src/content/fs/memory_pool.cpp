/*
 * Hands out fixed-size buffers under a spin lock, with one shared pool behind the static 32K
 * functions. `Alloc` moves a cached buffer, or a new one, to the used list, and `Free` moves it
 * back with an expiry.
 */
#include "content/fs/memory_pool.h"

#include "base/immortal.h"

#include <algorithm>
#include <mutex>

namespace Quarlow::FileSystem {
namespace {

struct SharedPool : MemoryPool {
    SharedPool() : MemoryPool(MemoryPool_32K::kSize) {}
};

} // namespace

char* MemoryPool::Alloc() {
    const std::scoped_lock lock(lock_);
    if (caches_.empty()) {
        used_.push_back(std::make_unique_for_overwrite<char[]>(size_));
    } else {
        used_.push_back(std::move(caches_.front().buffer));
        caches_.erase(caches_.begin());
    }
    ++index_;
    // Runs after the increment: a buffer freed at count 5 has expiry 17 and goes in the allocation
    // that raises the count to 17, unless reused before. Testing for equality keeps this right
    // when the counter wraps.
    std::erase_if(caches_, [this](const Cached& cached) { return cached.expiry == index_; });
    return used_.back().get();
}

void MemoryPool::Free(const char* buffer) {
    const std::scoped_lock lock(lock_);
    if (const auto found = std::ranges::find(used_, buffer, &Buffer::get); found != used_.end()) {
        caches_.push_back({std::move(*found), index_ + kLRU});
        used_.erase(found);
    }
}

std::size_t MemoryPool::CachedCount() const {
    const std::scoped_lock lock(lock_);
    return caches_.size();
}

char* MemoryPool_32K::Alloc() {
    return Base::Immortal<SharedPool>().Alloc();
}

void MemoryPool_32K::Free(const char* buffer) {
    Base::Immortal<SharedPool>().Free(buffer);
}

} // namespace Quarlow::FileSystem
