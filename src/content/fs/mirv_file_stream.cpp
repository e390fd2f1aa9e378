/*
 * Presents a file of the mirvfs library as a read-only stream. The native calls report failure as
 * a negative number, which `Reported` logs and passes on. `Length`, `Position`, `Seek` and `Read`
 * hand such a number to the caller, while `Size`, `ReadAt` and `ReadToEnd` turn it into an
 * `IoError` through `Required`. Both groups share the native stream's one position.
 */
#include "content/fs/mirv_file_stream.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "content/fs/memory_pool.h"
#include "core/log/log.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <limits>

namespace Quarlow::FileSystem {
namespace {

constexpr std::string_view kTag = "FileStream";

[[noreturn]] void RefuseWriting() {
    throw NotSupported("A content file is read-only.");
}

} // namespace

MirvFileStream::MirvFileStream(mirvfs_handle fileSystem, std::string path)
    : path_(std::move(path)), file_(Mirvfs::GetFile(fileSystem, path_)),
      stream_(file_ ? mirvfs_file_newstream(file_.Get()) : 0) {}

MirvFileStream::MirvFileStream(Mirvfs::FileHandle file, std::string path)
    : path_(std::move(path)), file_(std::move(file)),
      stream_(file_ ? mirvfs_file_newstream(file_.Get()) : 0) {}

std::int64_t MirvFileStream::Length() const {
    return Reported("Length = {0}, path = {1}, filestreamHandle = {2}",
                    stream_ ? mirvfs_filestream_getlength(stream_.Get()) : -1);
}

std::int64_t MirvFileStream::Position() const {
    return Reported("get Position = {0}, path = {1}, filestreamHandle = {2}",
                    stream_ ? mirvfs_filestream_getposition(stream_.Get()) : -1);
}

void MirvFileStream::SetPosition(std::int64_t position) {
    Reported("set Position = {0}, path = {1}, filestreamHandle = {2}",
             stream_ ? mirvfs_filestream_seek(stream_.Get(), position, MIRVFS_FILE_BEGIN) : -1);
}

std::int64_t MirvFileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    // The origin is cast to the native number below, so values outside the enumeration are stopped
    // here and give -1.
    const bool valid = stream_ && origin >= SeekOrigin::Begin && origin <= SeekOrigin::End;
    const std::int64_t result =
        valid ? mirvfs_filestream_seek(stream_.Get(), offset, static_cast<std::int32_t>(origin)) : -1;
    if (result < 0) {
        Log::LogErrorFormat(kTag,
                            "Seek = {0}, path = {1}, filestreamHandle = {2}, offset = {3}, origin = {4}",
                            result, path_, stream_.Get(), offset, origin);
    }
    return result;
}

std::int32_t MirvFileStream::Read(std::span<char> buffer, std::int32_t offset, std::int32_t count) {
    if (!stream_ || count <= 0) {
        return 0;
    }
    // The sum is taken in 64 bits, since a large offset plus count could overflow 32.
    // `cmp_greater` compares it correctly with the unsigned size.
    if (offset < 0 || std::cmp_greater(std::int64_t{offset} + count, buffer.size())) {
        throw ArgumentOutOfRange(
            Format("{0} bytes at offset {1} do not fit a buffer of {2}.", count, offset, buffer.size()));
    }
    char* const block = MemoryPool_32K::Alloc();
    // Returns the block on each way out, also when something below throws.
    const ScopeExit giveBack([block] { MemoryPool_32K::Free(block); });

    std::int32_t total = 0;
    while (total < count) {
        // Goes block by block: 40000 bytes are asked for as 32768 and then 7232. A short read does
        // not end the loop, which goes on until the count is met or a read gives 0 or less.
        const std::int32_t wanted = std::min<std::int32_t>(MemoryPool_32K::kSize, count - total);
        const std::int32_t result = mirvfs_filestream_read(stream_.Get(), block, wanted);
        if (Reported("Read = {0}, path = {1}, filestreamHandle = {2}", result) <= 0) {
            // Bytes already copied take precedence over a later failure, which is logged but not
            // returned. A negative result reaches the caller only if nothing was read before it.
            return total > 0 ? total : result;
        }
        std::copy_n(block, result, buffer.data() + offset + total);
        total += result;
    }
    return total;
}

std::string MirvFileStream::ReadToEnd() {
    const std::int64_t length = Required(Length());
    // A position past the end is pulled back to it, so the size below cannot be negative and the
    // result is empty. With length 100 and position 40, the last 60 bytes are read.
    const std::int64_t start = std::min(Required(Position()), length);
    std::string bytes(static_cast<std::size_t>(length - start), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        done += ReadAt(static_cast<std::uint64_t>(start) + done, std::span(bytes).subspan(done));
    }
    return bytes;
}

std::uint64_t MirvFileStream::Size() {
    return static_cast<std::uint64_t>(Required(Length()));
}

std::size_t MirvFileStream::ReadAt(std::uint64_t offset, std::span<char> buffer) {
    // Moves the shared position, so a later plain `Read` goes on from where this one stopped.
    Required(Seek(static_cast<std::int64_t>(offset), SeekOrigin::Begin));
    // `Read` counts in 32 bits, so a larger buffer is filled only in part and the caller must go
    // by the returned count.
    const std::size_t count = std::min<std::size_t>(buffer.size(), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::size_t>(Required(Read(buffer, 0, static_cast<std::int32_t>(count))));
}

void MirvFileStream::Flush() {
    RefuseWriting();
}

void MirvFileStream::SetLength(std::int64_t) {
    RefuseWriting();
}

void MirvFileStream::Write(std::span<const char>, std::int32_t, std::int32_t) {
    RefuseWriting();
}

void MirvFileStream::Dispose() {
    // The stream goes before the file that it was opened from. Afterwards `Read` gives 0, and the
    // length and position calls give -1.
    stream_ = {};
    file_ = {};
}

// `format` must take the result as {0}, the path as {1} and the handle as {2}.
std::int64_t MirvFileStream::Reported(const char* format, std::int64_t result) const {
    if (result < 0) {
        Log::LogErrorFormat(kTag, format, result, path_, stream_.Get());
    }
    return result;
}

std::int64_t MirvFileStream::Required(std::int64_t result) const {
    if (result < 0) {
        throw IoError(Format("Cannot read the content file {0:q}.", path_));
    }
    return result;
}

} // namespace Quarlow::FileSystem
