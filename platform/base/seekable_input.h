#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Base {

/// Bytes that can be read in any order.
class SeekableInput {
public:
    virtual ~SeekableInput() = default;

    virtual std::uint64_t Size() = 0;
    /// Reads from `offset` into `buffer` and returns the count, which is 0 only at the end. Raises on
    /// failure.
    virtual std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) = 0;
};

} // namespace Base
