#pragma once

#include "base/descriptor.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Quarlow::G7::Feedback {

/// Reads the start of a log that may still be growing, once and in order. It ends after `Length` bytes, or
/// with the file. One thread at a time reads or closes it; any may ask for its length and position.
class LogFileStream {
public:
    /// Reads the file opened by `Base::OpenToRead` for bytes that leave the device; `path` names it in
    /// messages. Raises `ArgumentOutOfRange` for a negative length.
    LogFileStream(Base::Descriptor file, std::string path, std::int64_t length);
    /// Opens the file `name` in `folder` so. Raises `IoError` when there is none, or the rule refuses it.
    LogFileStream(const std::filesystem::path& folder, std::string_view name, std::int64_t length);

    std::int64_t Length() const { return fileLength_; }
    /// The bytes read so far; 0 once closed.
    std::int64_t Position() const { return position_; }

    /// What reading would yield now. These two raise `IoError`, and `InvalidOperation` once it is closed.
    std::int64_t Available() const;
    /// Returns the count, which is 0 at the end.
    std::size_t Read(std::span<char> buffer);

    void Close();

private:
    std::FILE* File() const;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    const std::string path_;
    const std::int64_t fileLength_;
    std::atomic<std::int64_t> position_ = 0;
};

} // namespace Quarlow::G7::Feedback
