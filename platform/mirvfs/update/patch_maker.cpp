#include "mirvfs/update/patch_maker.h"

#include "base/format.h"
#include "base/zip/zip_writer.h"
#include "mirvfs/checksums.h"
#include "mirvfs/paths.h"
#include "mirvfs/update/patch.h"
#include "mirvfs/update/version_record.h"

#include <algorithm>
#include <set>

namespace Mirvfs {
namespace {

namespace fs = std::filesystem;
using Base::ArgumentError;
using Base::Format;

std::uint32_t VersionOf(const fs::path& folder) {
    if (fs::is_directory(folder) && fs::is_empty(folder)) {
        return 0;
    }
    const std::optional<VersionRecord> record = VersionRecord::Read(File::Open(folder / kVersionFile));
    if (!record) {
        throw ArgumentError(Format("{0:q} has no {1}.", folder, kVersionFile));
    }
    return record->Version();
}

/// Without the version record, which a merge takes from the server. Links count as what they lead to.
std::set<std::string> ListFiles(const fs::path& folder) {
    std::set<std::string> paths;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_directory()) {
            continue;
        }
        const std::string path = entry.path().lexically_relative(folder);
        if (!entry.is_regular_file() || !Patch::IsAllowedPath(path)) {
            throw ArgumentError(Format("A package cannot hold {0:q}.", entry.path()));
        }
        paths.insert(path);
    }
    paths.erase(std::string(kVersionFile));
    return paths;
}

std::shared_ptr<File> OpenExisting(const fs::path& path) {
    std::shared_ptr<File> file = File::Open(path);
    if (!file) {
        throw Base::IoError(Format("{0:q} has gone.", path));
    }
    return file;
}

bool HaveSameBytes(File& first, File& second) {
    if (first.Size() != second.Size()) {
        return false;
    }
    std::array<char, 64 * 1024> ours;
    std::array<char, 64 * 1024> theirs;
    for (std::uint64_t offset = 0; offset < first.Size();) {
        const std::size_t count = std::min(first.ReadAt(offset, ours), second.ReadAt(offset, theirs));
        if (!std::equal(ours.data(), ours.data() + count, theirs.data())) {
            return false;
        }
        offset += count;
    }
    return true;
}

void WriteDifference(const fs::path& oldFolder, const fs::path& newFolder, const fs::path& out) {
    Base::ZipWriter archive;
    std::set<std::string> removed = ListFiles(oldFolder);
    for (const std::string& path : ListFiles(newFolder)) {
        const bool isNew = removed.erase(path) == 0;
        if (isNew || !HaveSameBytes(*OpenExisting(oldFolder / path), *OpenExisting(newFolder / path))) {
            archive.AddFile(std::string(Patch::kFilesPrefix) + path, newFolder / path);
        }
    }
    // Unlike `DumpJson`, this raises for a name that is not UTF-8, which would remove nothing.
    archive.Add(std::string(Patch::kManifest), Base::Json{{"remove", removed}}.dump());
    archive.Write(out);
}

} // namespace

Base::Json MakePatch(const fs::path& oldFolder, const fs::path& newFolder, const fs::path& out) {
    const std::string name = out.filename();
    if (!IsPlainName(name) || fs::is_directory(out)) {
        throw ArgumentError(Format("{0:q} is no name for a patch file.", out));
    }
    const std::uint32_t from = VersionOf(oldFolder);
    const std::uint32_t to = VersionOf(newFolder);
    if (to <= from) {
        throw ArgumentError(Format("The new version, {0}, is not above the old one, {1}.", to, from));
    }
    WriteDifference(oldFolder, newFolder, out);
    const Checksums checksums = Checksums::Of(*OpenExisting(out));
    return {{"name", name},
            {"from", from},
            {"to", to},
            {"adler32", checksums.adler32},
            {"crc32", checksums.crc32},
            {"size", checksums.size}};
}

} // namespace Mirvfs
