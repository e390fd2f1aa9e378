/*
 * Reads a log through a C file up to a length fixed at construction. Both constructors end in the
 * one that takes a descriptor, and `File` guards each use, so that a closed stream raises instead
 * of reading.
 */
#include "app/extras/feedback/log_file_stream.h"

#include "base/files.h"
#include "base/format.h"
#include "core/vocabulary.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

namespace Quarlow::G7::Feedback {

LogFileStream::LogFileStream(Descriptor file, std::string path, std::int64_t length)
    : path_(std::move(path)), fileLength_(length) {
    if (length < 0) {
        throw ArgumentOutOfRange(Format("The length {0} is negative.", length));
    }
    // `fdopen` takes the descriptor over only when it succeeds. Hence `Release` comes last: before
    // that `file` still owns the descriptor, and afterwards `fclose` alone closes it.
    file_.reset(fdopen(file.Number(), "rb"));
    if (!file_) {
        ThrowFileError("open", path_);
    }
    file.Release();
}

namespace {

Descriptor OpenLog(const std::filesystem::path& folder, std::string_view name) {
    std::optional<Descriptor> file = OpenToRead(folder, name, {.singleLink = true});
    if (!file) {
        ThrowFileError("open", (folder / name).native(), ENOENT);
    }
    return std::move(*file);
}

} // namespace

LogFileStream::LogFileStream(const std::filesystem::path& folder, std::string_view name, std::int64_t length)
    : LogFileStream(OpenLog(folder, name), (folder / name).native(), length) {}

std::int64_t LogFileStream::Available() const {
    struct stat status = {};
    if (fstat(fileno(File()), &status) != 0) {
        ThrowFileError("measure", path_);
    }
    // With a length of 100 and 40 bytes read, a file of 70 bytes still yields 30. If it has shrunk
    // to 30, the difference is -10 and the result is 0.
    return std::max<std::int64_t>(0, std::min<std::int64_t>(status.st_size, fileLength_) - position_);
}

std::size_t LogFileStream::Read(std::span<char> buffer) {
    // The difference is never negative, since `position_` grows only by what was read within this
    // limit.
    const auto wanted = std::min(buffer.size(), static_cast<std::size_t>(fileLength_ - position_));
    const std::size_t count = std::fread(buffer.data(), 1, wanted, File());
    // A short count alone may just mean the end of the file.
    if (std::ferror(File())) {
        ThrowFileError("read", path_);
    }
    position_ += static_cast<std::int64_t>(count);
    return count;
}

void LogFileStream::Close() {
    file_.reset();
    position_ = 0;
}

std::FILE* LogFileStream::File() const {
    if (!file_) {
        throw InvalidOperation("The log stream is closed.");
    }
    return file_.get();
}

} // namespace Quarlow::G7::Feedback
