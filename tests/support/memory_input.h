#pragma once

#include "base/errors.h"
#include "base/seekable_input.h"

namespace Testing {

/// Bytes in memory, whose reads can be made to fail.
struct MemoryInput : Base::SeekableInput {
    explicit MemoryInput(std::string content) : bytes(std::move(content)) {}

    std::uint64_t Size() override { return bytes.size(); }
    std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override {
        if (broken) {
            throw Base::IoError("unplugged");
        }
        return bytes.copy(buffer.data(), buffer.size(), offset);
    }

    std::string bytes;
    bool broken = false;
};

} // namespace Testing
