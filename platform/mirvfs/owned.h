#pragma once

#include "mirvfs/mirvfs.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// For C++ callers of mirvfs.h: what the library hands out, given back by scope.

namespace Mirvfs {

template <void (*Release)(mirvfs_handle)>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(mirvfs_handle handle) : handle_(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

    OwnedHandle& operator=(OwnedHandle other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }

    ~OwnedHandle() {
        if (*this) {
            Release(handle_);
        }
    }

    explicit operator bool() const { return handle_ > 0; }
    mirvfs_handle Get() const { return handle_; }

private:
    mirvfs_handle handle_ = 0;
};

using FileSystemHandle = OwnedHandle<mirvfs_filesystem_release>;
using FileHandle = OwnedHandle<mirvfs_file_release>;
using StreamHandle = OwnedHandle<mirvfs_filestream_release>;
using UpdateStateHandle = OwnedHandle<mirvfs_updatestate_release>;

/// Finds nothing for a path with a null character, which the library would take for a shorter one.
inline FileHandle GetFile(mirvfs_handle fileSystem, const std::string& path) {
    const bool valid = fileSystem > 0 && path.find('\0') == std::string::npos;
    return FileHandle(valid ? mirvfs_filesystem_getfile(fileSystem, path.c_str()) : 0);
}

/// The text of an entry point that gives one, such as `mirvfs_file_geturi`; absent when that fails.
inline std::optional<std::string> TakeText(std::int32_t (*query)(mirvfs_handle, char**),
                                           mirvfs_handle handle) {
    char* text = nullptr;
    if (query(handle, &text) <= 0) {
        return std::nullopt;
    }
    const std::unique_ptr<char, void (*)(void*)> owner(text, mirvfs_free);
    return text;
}

} // namespace Mirvfs
