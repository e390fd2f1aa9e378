#pragma once

#include "base/descriptor.h"
#include "base/seekable_input.h"

#include <memory>
#include <string>

namespace Mirvfs {

using Base::Descriptor;

/// A plain file, held open: it keeps its bytes when it is replaced or deleted. Any thread may read.
class File final : public Base::SeekableInput {
public:
    /// Null when there is no plain file at `path`; any other failure raises `IoError`. For a file of the
    /// application package, `assetRootLength` characters of the path lead up to its place in there.
    static std::shared_ptr<File> Open(std::string path, std::size_t assetRootLength = 0);
    /// The same for the file `path` in a folder of the data folder, as `Base::OpenToRead` opens it from the
    /// data folder (see `SetDataRoot`): a link anywhere on the way that leads out of it raises `IoError`,
    /// naming the link, and one in the file's own place is never followed. A path that leaves `folder` names
    /// no file.
    static std::shared_ptr<File> OpenIn(const std::string& folder, const std::string& path);

    File(Descriptor descriptor, std::uint64_t size, std::string path, std::size_t assetRootLength);

    std::uint64_t Size() override { return size_; }
    std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;
    std::string ReadAll();
    std::string Uri() const;

private:
    Descriptor descriptor_;
    std::uint64_t size_;
    std::string path_;
    std::size_t assetRootLength_;
};

} // namespace Mirvfs
