#include "mirvfs/update/patch_merge.h"

#include "base/async/cancellation.h"
#include "base/keyed_hash.h"
#include "mirvfs/paths.h"

#include <unordered_set>

namespace Mirvfs {

void StagePatches(std::span<Patch> patches, LayerUpdate& update, std::atomic<MergeProgress>& progress,
                  const std::stop_token& stop) {
    std::vector<std::pair<Patch*, const Patch::NewFile*>> files;
    std::unordered_set<std::string_view, Base::KeyHash<std::string>, std::equal_to<>> settled = {
        kVersionFile};
    for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch) {
        for (const Patch::NewFile& file : patch->Files()) {
            if (settled.insert(file.path).second) {
                files.emplace_back(&*patch, &file);
            }
        }
        for (const std::string& path : patch->Removed()) {
            if (settled.insert(path).second) {
                update.Remove(path);
            }
        }
    }

    MergeProgress counts{.total = static_cast<std::int32_t>(files.size())};
    progress = counts;
    for (const auto& [patch, file] : files) {
        update.Write(file->path, file->entry.size, [&](Disk::Output& output) {
            patch->Unpack(*file, [&](std::string_view block) {
                Base::ThrowIfCancelled(stop);
                output.Write(block);
            });
        });
        ++counts.done;
        progress = counts;
    }
}

} // namespace Mirvfs
