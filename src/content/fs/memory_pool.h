#pragma once

#include "core/helpers/spin_lock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quarlow::FileSystem {

/// Buffers of one size, for any thread. A returned one is kept for reuse until it has sat out `kLRU`
/// allocations. The pool owns them all, also those that are handed out.
class MemoryPool {
public:
    static constexpr std::uint32_t kLRU = 12;

    explicit MemoryPool(std::size_t size) : size_(size) {}

    /// The buffer that was returned longest ago, or a new one.
    char* Alloc();
    /// Ignores an address that is not handed out.
    void Free(const char* buffer);

    /// How many buffers wait for reuse.
    std::size_t CachedCount() const;

private:
    using Buffer = std::unique_ptr<char[]>;

    struct Cached {
        Buffer buffer;
        std::uint32_t expiry; ///< The value of `index_` that frees it.
    };

    const std::size_t size_;
    mutable Common::SpinLock lock_;
    // There are only as many buffers as concurrent readers, so both lists are short.
    std::vector<Buffer> used_;
    std::vector<Cached> caches_; ///< The oldest first.
    std::uint32_t index_ = 0;    ///< Allocations so far; wraps.
};

/// The pool that all file streams read through. Only a lack of memory fails, which raises to the caller.
class MemoryPool_32K {
public:
    static constexpr std::size_t kSize = 32768;

    static char* Alloc();
    static void Free(const char* buffer);
};

} // namespace Quarlow::FileSystem
