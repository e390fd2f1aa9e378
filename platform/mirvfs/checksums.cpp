/*
 * Sums up an input, or further bytes, into a size, an Adler-32 and a CRC-32, handing the bytes to
 * zlib block by block.
 */
#include "mirvfs/checksums.h"

#include "base/async/cancellation.h"

#include <zlib.h>

#include <vector>

namespace Mirvfs {

Checksums Checksums::Of(Base::SeekableInput& input, const std::stop_token& stop) {
    Checksums checksums;
    std::vector<char> block(256 * 1024);
    // The running size is also the read offset: Add moves it on, and a read of 0 bytes ends the
    // loop.
    while (const std::size_t count = input.ReadAt(checksums.size, block)) {
        Base::ThrowIfCancelled(stop);
        checksums.Add({block.data(), count});
    }
    return checksums;
}

void Checksums::Add(std::string_view bytes) {
    if (bytes.empty()) {
        return; // zlib takes a null pointer for a request to start over.
    }
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    size += bytes.size();
    adler32 = static_cast<std::uint32_t>(adler32_z(adler32, data, bytes.size()));
    crc32 = static_cast<std::uint32_t>(crc32_z(crc32, data, bytes.size()));
}

} // namespace Mirvfs
