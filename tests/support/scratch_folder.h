#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new, empty temporary folder, removed with everything in it on destruction. Names are relative to it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Absolute, with no trailing "/".
    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const;

    /// Creates or replaces a file, and the folders above it. Returns its absolute path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// Raises when there is no such file.
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;

private:
    std::string path_;
};

} // namespace Testing
