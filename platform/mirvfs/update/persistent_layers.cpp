#include "mirvfs/update/persistent_layers.h"

#include "base/async/cancellation.h"
#include "base/format.h"
#include "mirvfs/log.h"
#include "mirvfs/paths.h"
#include "mirvfs/update/layer_update.h"

#include <filesystem>

namespace Mirvfs {
namespace {

using Base::Format;

/// Raises unless every merged file is there, in its size.
void VerifyLayer(const LayerFolders& folders, const std::stop_token& stop) {
    const Layer layer{Folder(folders.layer)};
    if (!layer.Index()) {
        if (std::filesystem::exists(folders.layer) && !std::filesystem::is_empty(folders.layer)) {
            throw Base::IoError(Format("{0:q} has no index.", folders.layer));
        }
        return;
    }
    if (!Folder(folders.layer).Exists()) {
        throw Base::IoError(Format("{0:q} is missing.", folders.layer));
    }
    for (const auto& [path, size] : layer.Index()->files) {
        Base::ThrowIfCancelled(stop);
        if (const std::shared_ptr<File> file = layer.Open(path); !file || file->Size() != size) {
            throw Base::IoError(Format("{0:q} is missing or has the wrong size.", path));
        }
    }
}

} // namespace

PersistentLayers::PersistentLayers(Disk& disk, const std::string& packageFolder)
    : disk_(disk), base_(JoinPath(packageFolder, "base")), res_(JoinPath(packageFolder, "res")) {}

std::optional<VersionRecord> PersistentLayers::Record() const {
    for (const LayerFolders* folders : {&res_, &base_}) {
        if (const auto file = Layer(Folder(folders->layer)).Open(std::string(kVersionFile))) {
            return VersionRecord::Read(file);
        }
    }
    return std::nullopt;
}

void PersistentLayers::Finish(const std::stop_token& stop) const {
    FinishLayerUpdate(disk_, base_, stop);
    FinishLayerUpdate(disk_, res_, stop);
}

void PersistentLayers::Clean(const Trash& trash, const std::stop_token& stop) const {
    Finish(stop);
    // No committed update is left in it now, so all it holds is what stopped updates left. A folder stands
    // there throughout: discarding a layer needs it, also when the disk is full.
    trash.MoveContentsIn(disk_, res_.temp);
}

void PersistentLayers::Repair(std::uint32_t shippedVersion, const std::stop_token& stop) const {
    try {
        Finish(stop);
    } catch (const Base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // The update can be read where it lies, so a disk that is still full keeps nobody from playing.
        Log(MIRVFS_LOG_WARNING, Format("Cannot finish an update: {0}", error));
    }
    if (const std::optional<std::string> fault = FindFault(shippedVersion, stop)) {
        Log(MIRVFS_LOG_WARNING, Format("Discarding the updates in {0:q}: {1}", res_.package, *fault));
        DiscardLayer(disk_, res_, stop);
        DiscardLayer(disk_, base_, stop);
    }
}

std::optional<std::string> PersistentLayers::FindFault(std::uint32_t shippedVersion,
                                                       const std::stop_token& stop) const {
    try {
        VerifyLayer(base_, stop);
        VerifyLayer(res_, stop);
        if (const std::optional<VersionRecord> record = Record();
            record && record->Version() < shippedVersion) {
            return "they are older than the shipped content.";
        }
        return std::nullopt;
    } catch (const Base::OperationCancelled&) {
        throw; // Says nothing of the layers.
    } catch (const std::exception& error) {
        return Base::DescribeException(error);
    }
}

} // namespace Mirvfs
