#pragma once

#include "base/seekable_input.h"

#include <cstdint>
#include <stop_token>
#include <string_view>

namespace Mirvfs {

/// What a patch list states about a patch file. As constructed, it describes no bytes at all.
struct Checksums {
    /// Raises `OperationCancelled` when asked to stop.
    static Checksums Of(Base::SeekableInput& input, const std::stop_token& stop = {});

    /// Continues over further bytes.
    void Add(std::string_view bytes);

    bool operator==(const Checksums&) const = default;

    std::uint64_t size = 0;
    std::uint32_t adler32 = 1;
    std::uint32_t crc32 = 0;
};

} // namespace Mirvfs
