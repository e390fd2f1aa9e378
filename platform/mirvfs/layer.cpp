/*
 * Reads a layer's index once and answers lookups by it. The constructor prefers a committed update
 * with an index over the folder's own index; Open and Covers then go by that choice. Shipped
 * folders get no index, so they show whatever they hold.
 */
#include "mirvfs/layer.h"

#include "base/errors.h"
#include "base/format.h"
#include "mirvfs/paths.h"

#include <filesystem>

namespace Mirvfs {

// "/p/base" gives "/p/temp/base.staged" and "/p/temp/base.committed".
LayerFolders::LayerFolders(std::string layerFolder) : layer(std::move(layerFolder)) {
    const std::filesystem::path path(layer);
    package = path.parent_path();
    temp = JoinPath(package, "temp");
    const std::string stem = JoinPath(temp, path.filename().native());
    staged = stem + ".staged";
    committed = stem + ".committed";
}

Layer::Layer(Folder folder) : folder_(std::move(folder)) {
    if (folder_.IsShipped()) {
        return;
    }
    const std::string indexName(LayerIndex::kFileName);
    Folder committed(LayerFolders(folder_.Path()).committed);
    std::shared_ptr<File> index = committed.Open(indexName);
    if (index) {
        committed_ = std::move(committed);
    } else {
        index = folder_.Open(indexName);
    }
    if (index) {
        index_ = LayerIndex::Read(*index);
    }
}

std::shared_ptr<File> Layer::Open(const std::string& path) const {
    std::optional<std::uint64_t> size; // As a merge wrote it.
    if (index_) {
        // A file on the disk that the index does not list stays hidden.
        const auto listed = index_->files.find(path);
        if (listed == index_->files.end()) {
            return nullptr;
        }
        size = listed->second;
    }
    // Files not yet moved in are still in the committed folder, so it is asked first.
    std::shared_ptr<File> file = committed_ ? committed_->Open(path) : nullptr;
    if (!file) {
        file = folder_.Open(path);
    }
    // A larger one, which may take no room on the disk, is not read.
    if (file && size && file->Size() > *size) {
        throw Base::IoError(
            Base::Format("The layer {0:q} is damaged: {1:q} holds {2} bytes, more than the {3} of its index.",
                         folder_.Path(), path, file->Size(), *size));
    }
    return file;
}

// A removed path counts too: Open gives null for it, yet lower layers must not supply it.
bool Layer::Covers(const std::string& path) const {
    return index_ && (index_->files.contains(path) || index_->removed.contains(path));
}

} // namespace Mirvfs
