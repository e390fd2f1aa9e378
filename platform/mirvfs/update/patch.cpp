#include "mirvfs/update/patch.h"

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "mirvfs/layer_index.h"

#include <algorithm>
#include <climits>

namespace Mirvfs {
namespace {

/// Bytes. Leaves room for the layer's own path within the system's limit.
constexpr std::size_t kLongestPath = 1024;
constexpr std::uint64_t kLargestManifest = 16 << 20;

[[noreturn]] void Refuse(const std::string& patch, std::string_view path) {
    throw Base::FormatError(Base::Format("The patch {0:q} must not name {1:q}.", patch, path));
}

std::string Allowed(const std::string& patch, std::string path) {
    if (!Patch::IsAllowedPath(path)) {
        Refuse(patch, path);
    }
    return path;
}

} // namespace

bool Patch::IsAllowedPath(std::string_view path) {
    const auto fits = [](const std::string& name) { return name.size() <= NAME_MAX; };
    return path.size() <= kLongestPath && std::ranges::all_of(Base::Split(path, '/'), fits) &&
           Base::IsSafeEntryName(path) && !Base::Contains(path, LayerIndex::kFileName);
}

Patch::Patch(std::shared_ptr<Base::SeekableInput> input, const std::string& name)
    : archive_(std::move(input), name) {
    for (const Base::ZipEntry& entry : archive_.Entries()) {
        if (entry.name.starts_with(kFilesPrefix)) {
            files_.push_back({Allowed(name, entry.name.substr(kFilesPrefix.size())), entry});
        } else if (entry.name == kManifest) {
            const Base::Json manifest = Base::ParseJson(archive_.Read(entry, kLargestManifest));
            for (std::string& path : manifest.value("remove", std::vector<std::string>())) {
                removed_.push_back(Allowed(name, std::move(path)));
            }
        } else {
            Refuse(name, entry.name);
        }
    }
}

} // namespace Mirvfs
