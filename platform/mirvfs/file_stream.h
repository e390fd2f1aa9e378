#pragma once

#include "mirvfs/file.h"

namespace Mirvfs {

/// A position in a file.
class FileStream {
public:
    explicit FileStream(std::shared_ptr<File> file) : file_(std::move(file)) {}

    std::int64_t Length() const { return static_cast<std::int64_t>(file_->Size()); }
    std::int64_t Position() const { return position_; }
    std::size_t Read(std::span<char> buffer);
    /// -1, and no move, for an unknown `mirvfs_origin` or a position before the start.
    std::int64_t Seek(std::int64_t offset, std::int32_t origin);

private:
    std::shared_ptr<File> file_;
    std::int64_t position_ = 0;
};

} // namespace Mirvfs
