#include "base/files.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/scope_exit.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Base {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

/// The system would stop at a null character, and so open another file than the one named.
void CheckPath(std::string_view action, const fs::path& path) {
    if (path.native().find('\0') != std::string::npos) {
        ThrowFileError(action, path.native(), EINVAL);
    }
}

/// In the same folder, so that renaming stays on one file system; no other running writer uses the name.
fs::path TemporaryPathBeside(const fs::path& path) {
    static std::atomic<unsigned> counter;
    return path.parent_path() / Format(".{0}-{1}.tmp", getpid(), counter++);
}

bool WriteAll(std::FILE* file, std::string_view bytes) {
    return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) && std::fflush(file) == 0;
}

} // namespace

bool IsFile(const fs::path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = ReadFileIfPresent(path);
    if (!bytes) {
        ThrowFileError("read", path.native(), ENOENT);
    }
    return std::move(*bytes);
}

std::optional<std::string> ReadFileIfPresent(const fs::path& path) {
    CheckPath("read", path);
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowFileError("read", path.native());
    }
    std::string bytes;
    char block[16 * 1024];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) {
        ThrowFileError("read", path.native());
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    WriteFileAtomically(path, bytes, TemporaryPathBeside(path));
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const fs::path& temporary) {
    CheckPath("write", path);
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    if (error) {
        ThrowFileError("write", path.native(), error.value());
    }

    const File file(std::fopen(temporary.c_str(), "wbe"));
    if (!file) {
        ThrowFileError("write", path.native());
    }
    ScopeExit discard([&] { fs::remove(temporary, error); });
    if (!WriteAll(file.get(), bytes) || fsync(fileno(file.get())) != 0 ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        ThrowFileError("write", path.native());
    }
    discard.Dismiss();
}

void WriteNewFile(const fs::path& path, std::string_view bytes) {
    CheckPath("create", path);
    const File file(std::fopen(path.c_str(), "wbxe"));
    if (!file) {
        ThrowFileError("create", path.native());
    }
    if (!WriteAll(file.get(), bytes)) {
        const int cause = errno;
        std::remove(path.c_str());
        ThrowFileError("write", path.native(), cause);
    }
}

void ThrowFileError(std::string_view action, std::string_view path, int cause) {
    throw IoError(Format("Cannot {0} \"{1}\": {2}", action, path, std::generic_category().message(cause)));
}

} // namespace Base
