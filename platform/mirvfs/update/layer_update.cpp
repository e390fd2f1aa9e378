#include "mirvfs/update/layer_update.h"

#include "base/async/cancellation.h"
#include "base/format.h"
#include "mirvfs/log.h"
#include "mirvfs/paths.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Mirvfs {
namespace {

namespace fs = std::filesystem;

/// Syncing files in groups lets them share the waits for the device.
constexpr std::size_t kSyncGroup = 64;

fs::file_type KindOf(const std::string& path) {
    return fs::symlink_status(path).type();
}

/// Such an update could be committed, but never moved in. In an order where "/" comes before every other
/// byte, the paths that begin with a file's path follow it at once, those below it first; so each path need
/// only be compared with the next, rather than each folder above it be looked up.
void RefuseFileBelowFile(const LayerIndex& index) {
    std::vector<std::string_view> paths;
    paths.reserve(index.files.size());
    for (const auto& [path, size] : index.files) {
        paths.emplace_back(path);
    }
    const auto rank = [](char c) { return c == '/' ? 0 : 1 + static_cast<unsigned char>(c); };
    std::ranges::sort(paths, [&](std::string_view a, std::string_view b) {
        return std::ranges::lexicographical_compare(a, b, {}, rank, rank);
    });
    for (std::size_t i = 1; i < paths.size(); ++i) {
        const std::string_view file = paths[i - 1];
        if (paths[i].size() > file.size() && paths[i].starts_with(file) && paths[i][file.size()] == '/') {
            throw Base::FormatError(Base::Format("{0:q} would be both a file and a folder.", file));
        }
    }
}

void DeleteRemovedFiles(Disk& disk, const std::string& layer, const LayerIndex& index,
                        const std::stop_token& stop) {
    for (const std::string& path : index.removed) {
        Base::ThrowIfCancelled(stop);
        // A folder of that name belongs to the new version.
        if (const std::string file = JoinPath(layer, path); KindOf(file) == fs::file_type::regular) {
            disk.Remove(file);
        }
    }
}

/// Moves all but an index. Whatever stands in the way is obsolete, since no listed file lies below another.
void MoveFiles(Disk& disk, const std::string& from, const std::string& to, const std::stop_token& stop) {
    for (const std::string& name : ListFolder(from)) {
        if (name == LayerIndex::kFileName) {
            continue;
        }
        Base::ThrowIfCancelled(stop);
        const std::string source = JoinPath(from, name);
        const std::string target = JoinPath(to, name);
        const fs::file_type kind = KindOf(source);
        const fs::file_type present = KindOf(target);
        if (kind == fs::file_type::directory && present == kind) {
            MoveFiles(disk, source, target, stop);
            continue;
        }
        if (present != kind && present != fs::file_type::not_found) {
            disk.RemoveTree(target, stop, {}); // Which may be a folder of any depth.
        }
        disk.Rename(source, target);
    }
    disk.SyncFolder(to);
}

} // namespace

LayerUpdate::LayerUpdate(Disk& disk, LayerFolders folders, std::stop_token stop)
    : disk_(disk), folders_(std::move(folders)), stop_(std::move(stop)) {
    MakeOwnFolders(disk_, {folders_.temp});
    FinishLayerUpdate(disk_, folders_, stop_);
    index_ = Layer(Folder(folders_.layer)).Index().value_or(LayerIndex());
    disk_.RemoveTree(folders_.committed, stop_, {});
    disk_.RemoveTree(folders_.staged, stop_, {}); // What a stopped or killed update left.
    disk_.MakeFolder(folders_.staged);
    stagedFolders_.insert(folders_.staged);
}

LayerUpdate::~LayerUpdate() {
    try {
        disk_.RemoveTree(folders_.staged, stop_, {});
    } catch (const Base::OperationCancelled&) {
        // A quit stopped the removal; the next update removes the rest first, as after a kill.
        Log(MIRVFS_LOG_INFO, Base::Format("Leaving {0:q} to the next update", folders_.staged));
    } catch (const std::exception& error) {
        Log(MIRVFS_LOG_WARNING, Base::DescribeException(error));
    }
}

void LayerUpdate::Write(const std::string& path, std::uint64_t size,
                        const std::function<void(Disk::Output&)>& fill) {
    fill(CreateStagedFile(path));
    index_.files[path] = size;
    index_.removed.erase(path);
}

void LayerUpdate::Write(const std::string& path, std::string_view bytes) {
    Write(path, bytes.size(), [bytes](Disk::Output& output) { output.Write(bytes); });
}

void LayerUpdate::Remove(const std::string& path) {
    index_.files.erase(path);
    index_.removed.insert(path);
}

void LayerUpdate::Commit() {
    RefuseFileBelowFile(index_);
    CreateStagedFile(std::string(LayerIndex::kFileName)).Write(index_.ToText());
    SyncOutputs();
    for (const std::string& folder : stagedFolders_) {
        disk_.SyncFolder(folder);
    }
    // A mount skips a layer that has no folder, and on a first update the folders above it are new too.
    disk_.MakeFolder(folders_.layer);
    disk_.SyncFolder(folders_.package);
    disk_.SyncFolder(fs::path(folders_.package).parent_path());

    disk_.Rename(folders_.staged, folders_.committed);
    FinishLayerUpdate(disk_, folders_, stop_);
}

Disk::Output& LayerUpdate::CreateStagedFile(const std::string& path) {
    Base::ThrowIfCancelled(stop_);
    // Every folder above a staged one is staged too, so the climb stops at the first, and a file costs no
    // more than the folders that are new for it.
    std::vector<std::string> newFolders;
    const std::string file = JoinPath(folders_.staged, path);
    for (std::string folder = file.substr(0, file.rfind('/')); !stagedFolders_.contains(folder);
         folder.resize(folder.rfind('/'))) {
        newFolders.push_back(folder);
    }
    for (auto folder = newFolders.rbegin(); folder != newFolders.rend(); ++folder) {
        disk_.MakeFolder(*folder);
        stagedFolders_.insert(std::move(*folder));
    }
    if (unsynced_.size() == kSyncGroup) {
        SyncOutputs();
    }
    return *unsynced_.emplace_back(disk_.CreateFile(file));
}

void LayerUpdate::SyncOutputs() {
    for (const auto& output : unsynced_) {
        output->Sync();
    }
    unsynced_.clear();
}

void FinishLayerUpdate(Disk& disk, const LayerFolders& folders, const std::stop_token& stop) {
    const std::string indexPath = JoinPath(folders.committed, LayerIndex::kFileName);
    const std::shared_ptr<File> index = File::OpenIn(folders.committed, std::string(LayerIndex::kFileName));
    if (!index) {
        return;
    }
    disk.SyncFolder(folders.temp); // The commit must be on the disk before the old content is touched.
    DeleteRemovedFiles(disk, folders.layer, LayerIndex::Read(*index), stop);
    MoveFiles(disk, folders.committed, folders.layer, stop);
    disk.Rename(indexPath, JoinPath(folders.layer, LayerIndex::kFileName));
    disk.SyncFolder(folders.layer);
    disk.RemoveTree(folders.committed, stop, {});
}

void DiscardLayer(Disk& disk, const LayerFolders& folders, const std::stop_token& stop) {
    const std::string discarded = JoinPath(folders.temp, "discarded");
    // In this order: without its update, a layer could be half moved in.
    for (const std::string& folder : {folders.layer, folders.committed}) {
        if (KindOf(folder) != fs::file_type::not_found) {
            MakeOwnFolders(disk, {folders.temp});
            disk.RemoveTree(discarded, stop, {});
            disk.Rename(folder, discarded);
            disk.SyncFolder(folders.package);
            disk.SyncFolder(folders.temp);
            disk.RemoveTree(discarded, stop, {});
        }
    }
}

} // namespace Mirvfs
