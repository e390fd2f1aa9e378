/*
 * Keeps a read position over a shared file; Read moves it by the bytes gained, Seek sets it.
 */
#include "mirvfs/file_stream.h"

#include "mirvfs/mirvfs.h"

#include <limits>

namespace Mirvfs {

std::size_t FileStream::Read(std::span<char> buffer) {
    const std::size_t count = file_->ReadAt(static_cast<std::uint64_t>(position_), buffer);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

std::int64_t FileStream::Seek(std::int64_t offset, std::int32_t origin) {
    if (origin < MIRVFS_FILE_BEGIN || origin > MIRVFS_FILE_END) {
        return -1;
    }
    const std::int64_t starts[] = {0, position_, Length()};
    const std::int64_t start = starts[origin];
    // The start is not negative, so neither side overflows. With length 10, -3 from the end gives
    // 7 and -11 gives -1.
    if (offset < -start || offset > std::numeric_limits<std::int64_t>::max() - start) {
        return -1;
    }
    return position_ = start + offset;
}

} // namespace Mirvfs
