#pragma once

#include "base/enum_names.h"
#include "base/seekable_input.h"
#include "mirvfs/owned.h"

#include <cstdint>
#include <span>
#include <string>

namespace Quarlow::FileSystem {

enum class SeekOrigin : std::int32_t {
    Begin = MIRVFS_FILE_BEGIN,
    Current = MIRVFS_FILE_CURRENT,
    End = MIRVFS_FILE_END,
};

constexpr auto EnumNames(SeekOrigin) {
    using enum SeekOrigin;
    return Base::Enumerators<Begin, Current, End>();
}

/// A content file, open for reading by one thread at a time. It outlives its package's mount.
///
/// A stream over a missing file is like a disposed one: `CanRead` is false and `Read` gives 0. Other
/// failures are logged and give a negative result, except where a member says that it raises.
class MirvFileStream final : public Base::SeekableInput {
public:
    MirvFileStream(mirvfs_handle fileSystem, std::string path);
    /// Over a file found already, at `path`.
    MirvFileStream(Mirvfs::FileHandle file, std::string path);

    bool CanRead() const { return static_cast<bool>(stream_); }
    bool CanSeek() const { return CanRead(); }
    bool CanWrite() const { return false; }

    std::int64_t Length() const;
    std::int64_t Position() const;
    void SetPosition(std::int64_t position);
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    /// Reads up to `count` bytes to `buffer[offset]` and returns how many, which is fewer only at the end or
    /// after a failure. Raises `ArgumentOutOfRange` when they would not fit.
    std::int32_t Read(std::span<char> buffer, std::int32_t offset, std::int32_t count);
    /// All that follows the position. Raises `IoError` rather than give a part of it, also for a missing
    /// file.
    std::string ReadToEnd();

    /// These two raise `IoError`, also for a missing file. `ReadAt` moves the position.
    std::uint64_t Size() override;
    std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;

    /// These three raise `NotSupported`.
    void Flush();
    void SetLength(std::int64_t length);
    void Write(std::span<const char> buffer, std::int32_t offset, std::int32_t count);

    /// Closes the file before the stream's destruction would.
    void Dispose();

private:
    /// Both pass a result on. A negative one is logged by the first, and raised by the second.
    std::int64_t Reported(const char* format, std::int64_t result) const;
    std::int64_t Required(std::int64_t result) const;

    std::string path_;
    Mirvfs::FileHandle file_;
    Mirvfs::StreamHandle stream_;
};

} // namespace Quarlow::FileSystem
