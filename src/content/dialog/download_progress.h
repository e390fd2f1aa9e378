/*
 * Holds a download's byte counts, derives what remains and the share done, and converts bytes to
 * the units the dialog shows.
 */
#pragma once

#include <cstdint>

namespace Quarlow::G7::Update {

/// Bytes.
struct DownloadProgress {
    std::int64_t complete = 0;
    std::int64_t total = 0;

    std::int64_t Remaining() const { return total - complete; }
    /// From 0 to 1; nothing to download counts as done.
    float Share() const {
        // The equality test also keeps zero from being divided by zero.
        return complete == total
                   ? 1
                   : static_cast<float>(static_cast<double>(complete) / static_cast<double>(total));
    }
};

constexpr double InKilobytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / 1024;
}

// For example, 20971520 bytes are 20480 KB, or 20 MB.
constexpr double InMegabytes(std::int64_t bytes) {
    return InKilobytes(bytes) / 1024;
}

} // namespace Quarlow::G7::Update
