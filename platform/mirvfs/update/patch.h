#pragma once

#include "base/zip/zip_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace Mirvfs {

/// A patch file: a ZIP archive with "files/<path>" for each new or changed file, and a "patch.json" of the
/// form {"remove": [paths]}.
class Patch {
public:
    static constexpr std::string_view kFilesPrefix = "files/";
    static constexpr std::string_view kManifest = "patch.json";

    struct NewFile {
        std::string path;
        Base::ZipEntry entry;
    };

    /// Whether a patch may name that path: it stays inside the layer, a disk can hold it, and it is none of
    /// the library's own.
    static bool IsAllowedPath(std::string_view path);

    /// Raises for an archive that holds anything else, or names a path that is not allowed.
    Patch(std::shared_ptr<Base::SeekableInput> input, const std::string& name);

    const std::vector<NewFile>& Files() const { return files_; }
    const std::vector<std::string>& Removed() const { return removed_; }
    /// See `ZipReader::Stream`.
    void Unpack(const NewFile& file, const std::function<void(std::string_view)>& take) {
        archive_.Stream(file.entry, take);
    }

private:
    Base::ZipReader archive_;
    std::vector<NewFile> files_;
    std::vector<std::string> removed_;
};

} // namespace Mirvfs
