#pragma once

#include "mirvfs/file.h"

#include <memory>
#include <string>

namespace Mirvfs {

/// Any thread may use one.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Null when there is no such file. `path` has come through `ConfinePath`.
    virtual std::shared_ptr<File> Open(const std::string& path) const = 0;
};

/// The files below a folder, as they are.
class Folder final : public FileSystem {
public:
    /// See `File::Open` for `assetRootLength`.
    explicit Folder(std::string path, std::size_t assetRootLength = 0)
        : path_(std::move(path)), assetRootLength_(assetRootLength) {}

    const std::string& Path() const { return path_; }
    /// A folder of the data folder is reached as its files are: a link on the way that leads out of it raises
    /// `IoError`, naming the link.
    bool Exists() const;
    /// Whether it lies in the application package.
    bool IsShipped() const { return assetRootLength_ != 0; }

    std::shared_ptr<File> Open(const std::string& path) const override;

private:
    std::string path_;
    std::size_t assetRootLength_;
};

} // namespace Mirvfs
