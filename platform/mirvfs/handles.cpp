/*
 * Gives out handles from 1 to the type's maximum, then from 1 again, skipping 0.
 */
#include "mirvfs/handles.h"

#include <atomic>
#include <limits>

namespace Mirvfs {

mirvfs_handle NextHandle() {
    static std::atomic<std::uint64_t> count;
    return static_cast<mirvfs_handle>(count++ % std::numeric_limits<mirvfs_handle>::max()) + 1;
}

} // namespace Mirvfs
