#pragma once

#include "mirvfs/layer.h"
#include "mirvfs/update/disk.h"
#include "mirvfs/update/trash.h"
#include "mirvfs/update/version_record.h"

namespace Mirvfs {

/// The two layers in a package's persistent folder.
class PersistentLayers {
public:
    PersistentLayers(Disk& disk, const std::string& packageFolder);

    /// Holds the first record of a package that is not shipped.
    const LayerFolders& BaseLayer() const { return base_; }
    /// Takes every merge.
    const LayerFolders& ResLayer() const { return res_; }

    /// The higher layer's version record; absent when neither has one.
    std::optional<VersionRecord> Record() const;
    // Each stops as `LayerUpdate` does.

    /// Moves committed updates in.
    void Finish(const std::stop_token& stop) const;
    /// Does that, and moves what the temp folder holds into the trash.
    void Clean(const Trash& trash, const std::stop_token& stop) const;
    /// Finishes what can be, and discards both layers if one is damaged or they are older than the shipped
    /// one.
    void Repair(std::uint32_t shippedVersion, const std::stop_token& stop) const;

private:
    /// Why the layers cannot be kept, if they cannot.
    std::optional<std::string> FindFault(std::uint32_t shippedVersion, const std::stop_token& stop) const;

    Disk& disk_;
    LayerFolders base_;
    LayerFolders res_;
};

} // namespace Mirvfs
