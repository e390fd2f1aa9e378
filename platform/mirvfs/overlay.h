#pragma once

#include "mirvfs/layer.h"

#include <mutex>
#include <vector>

namespace Mirvfs {

/// A stack of layers, of which the highest that knows a path answers for it.
class Overlay final : public FileSystem {
public:
    /// Puts a layer on top. It counts from the next `Refresh`.
    void AddLayer(Folder folder);
    /// Reads the layers anew. Raises when one cannot be read, and then leaves the overlay empty, since the
    /// others alone might be a mixture of versions.
    void Refresh();

    std::shared_ptr<File> Open(const std::string& path) const override;

private:
    using Stack = std::vector<Layer>;

    std::shared_ptr<const Stack> CurrentStack() const;

    mutable std::mutex mutex_;
    std::vector<Folder> folders_; ///< The highest first.
    std::shared_ptr<const Stack> stack_;
};

} // namespace Mirvfs
