#pragma once

#include "mirvfs/layer.h"
#include "mirvfs/update/disk.h"

#include <functional>
#include <set>
#include <vector>

namespace Mirvfs {

/// Changes a persistent layer all at once, or not at all.
///
/// The new files and the new index are written to the staged folder and synced. Renaming that to the
/// committed folder is the commit: from then on a `Layer` shows the new content. The files are then moved in,
/// and the index last. Moving can be repeated from any point, by `FinishLayerUpdate`.
///
/// Once `stop` is requested, each step raises `OperationCancelled` before its next file, and leaves the
/// folders as a kill there would: the next update removes the stage, and the next repair moves a committed
/// one in.
class LayerUpdate {
public:
    /// Finishes an earlier update first.
    LayerUpdate(Disk& disk, LayerFolders folders, std::stop_token stop);
    /// Drops what was not committed, unless stopped.
    ~LayerUpdate();
    LayerUpdate(const LayerUpdate&) = delete;
    LayerUpdate& operator=(const LayerUpdate&) = delete;

    // A path is named once, to one of these. It must pass `IsSafeEntryName`.

    /// `fill` writes exactly `size` bytes, or raises.
    void Write(const std::string& path, std::uint64_t size, const std::function<void(Disk::Output&)>& fill);
    void Write(const std::string& path, std::string_view bytes);
    void Remove(const std::string& path);

    /// When it raises, the layer is wholly old or wholly new.
    void Commit();

private:
    Disk::Output& CreateStagedFile(const std::string& path);
    void SyncOutputs();

    Disk& disk_;
    LayerFolders folders_;
    std::stop_token stop_;
    LayerIndex index_;
    std::set<std::string> stagedFolders_;
    std::vector<std::unique_ptr<Disk::Output>> unsynced_;
};

/// Moves a committed update's files into the layer, if there is one. A stop comes between two files.
void FinishLayerUpdate(Disk& disk, const LayerFolders& folders, const std::stop_token& stop);
/// Deletes the layer, and its committed update, without ever leaving a part of it in view. A stop leaves the
/// rest of a discarded one in the temp folder.
void DiscardLayer(Disk& disk, const LayerFolders& folders, const std::stop_token& stop);

} // namespace Mirvfs
