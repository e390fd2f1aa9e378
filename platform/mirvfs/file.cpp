/*
 * Opens plain files and reads them by offset, up to the size taken at opening. Open goes by the
 * full path, OpenIn from the start that ReadStartOf chooses; both give null for an absent file and
 * raise on other failures. ReadAll builds on ReadAt, and reads share no position, so they need no
 * lock.
 */
#include "mirvfs/file.h"

#include "base/confined_path.h"
#include "base/errors.h"
#include "base/files.h"
#include "mirvfs/data_root.h"
#include "mirvfs/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace Mirvfs {

std::shared_ptr<File> File::Open(std::string path, std::size_t assetRootLength) {
    // Without O_NONBLOCK a pipe in the file's place would hang the caller.
    Descriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // ENOTDIR means that a name on the way is no folder, ENAMETOOLONG that no such name can exist;
    // both count as absent.
    if (!descriptor && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) {
        return nullptr;
    }
    struct stat status;
    if (!descriptor || fstat(descriptor.Number(), &status) != 0) {
        Base::ThrowFileError("open", path);
    }
    if (!S_ISREG(status.st_mode)) {
        return nullptr;
    }
    return std::make_shared<File>(std::move(descriptor), status.st_size, std::move(path), assetRootLength);
}

std::shared_ptr<File> File::OpenIn(const std::string& folder, const std::string& path) {
    const std::optional<std::string> confined = Base::ConfinePath(path);
    if (!confined) {
        return nullptr; // A path that leaves the folder names nothing in it.
    }
    const auto [root, way] = ReadStartOf(folder);
    std::optional<Descriptor> descriptor =
        Base::OpenToRead(root, way.empty() ? *confined : JoinPath(way, *confined), {.refusedAsAbsent = true});
    if (!descriptor) {
        return nullptr;
    }
    // The joined path names the file in errors and in Uri; the file itself is already open.
    std::string full = JoinPath(folder, path);
    const std::uint64_t size = Base::SizeOf(*descriptor, full);
    return std::make_shared<File>(std::move(*descriptor), size, std::move(full), 0);
}

File::File(Descriptor descriptor, std::uint64_t size, std::string path, std::size_t assetRootLength)
    : descriptor_(std::move(descriptor)), size_(size), path_(std::move(path)),
      assetRootLength_(assetRootLength) {}

std::size_t File::ReadAt(std::uint64_t offset, std::span<char> buffer) {
    if (offset >= size_ || buffer.empty()) {
        return 0;
    }
    // Compared in 64 bits: with size 10, offset 8 and a buffer of 4, wanted is 2.
    const std::size_t wanted = std::min<std::uint64_t>(buffer.size(), size_ - offset);
    ssize_t count = 0;
    do {
        count = pread(descriptor_.Number(), buffer.data(), wanted, static_cast<off_t>(offset));
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        // At 0 the file has shrunk since it was opened.
        Base::ThrowFileError("read", path_, count == 0 ? ENODATA : errno);
    }
    return static_cast<std::size_t>(count);
}

std::string File::ReadAll() {
    std::string bytes(size_, '\0');
    // ReadAt may give less than asked, but it gives at least 1 or raises, so this ends.
    for (std::size_t done = 0; done < bytes.size();) {
        done += ReadAt(done, std::span(bytes).subspan(done));
    }
    return bytes;
}

std::string File::Uri() const {
    // "/assets/x/y" with a length of 8 becomes "AndroidAssetManager:x/y".
    return assetRootLength_ == 0 ? "Native:" + path_
                                 : "AndroidAssetManager:" + path_.substr(assetRootLength_);
}

} // namespace Mirvfs
