#pragma once

#include "mirvfs/file_system.h"
#include "mirvfs/layer_index.h"

#include <optional>

namespace Mirvfs {

/// The places of a persistent layer, `<package>/<name>`, and of its updates, in `<package>/temp`.
struct LayerFolders {
    explicit LayerFolders(std::string layerFolder);

    std::string layer;
    std::string package;
    std::string temp;
    std::string staged;    ///< An update while it is written.
    std::string committed; ///< An update that counts, for as long as it holds an index.
};

/// A folder as one layer of an overlay. With an index it holds just the files listed there, and can hide
/// those of lower layers; without one, whatever lies in the folder. The index is read once, on construction.
///
/// An update that was committed, but whose files have not all been moved in yet, is already part of it.
class Layer {
public:
    /// Raises when the index cannot be read.
    explicit Layer(Folder folder);

    const std::optional<LayerIndex>& Index() const { return index_; }
    /// Null when the layer holds no such file. Raises `IoError` for one larger than its index says, which is
    /// damaged, and for a link on its way that leads out of the data folder.
    std::shared_ptr<File> Open(const std::string& path) const;
    /// Whether the layer has the last word on the path, so that lower ones are not to be asked.
    bool Covers(const std::string& path) const;

private:
    Folder folder_;
    std::optional<Folder> committed_;
    std::optional<LayerIndex> index_;
};

} // namespace Mirvfs
