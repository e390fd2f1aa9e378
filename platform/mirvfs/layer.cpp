#include "mirvfs/layer.h"

#include "mirvfs/paths.h"

#include <filesystem>

namespace Mirvfs {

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
    if (index_ && !index_->files.contains(path)) {
        return nullptr;
    }
    std::shared_ptr<File> file = committed_ ? committed_->Open(path) : nullptr;
    return file ? file : folder_.Open(path);
}

bool Layer::Covers(const std::string& path) const {
    return index_ && (index_->files.contains(path) || index_->removed.contains(path));
}

} // namespace Mirvfs
