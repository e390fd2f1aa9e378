/*
 * Searches a stack of layers, highest first, that is never changed once built: a refresh swaps in
 * a new one, and a lookup keeps its own alive.
 */
#include "mirvfs/overlay.h"

namespace Mirvfs {

void Overlay::AddLayer(Folder folder) {
    const std::scoped_lock lock(mutex_);
    folders_.insert(folders_.begin(), std::move(folder));
}

void Overlay::Refresh() {
    const std::scoped_lock lock(mutex_);
    stack_ = nullptr;
    stack_ = std::make_shared<const Stack>(folders_.begin(), folders_.end());
}

std::shared_ptr<File> Overlay::Open(const std::string& path) const {
    if (const std::shared_ptr<const Stack> stack = CurrentStack()) {
        for (const Layer& layer : *stack) {
            // The layer that covers a path ends the search, even without a file.
            if (std::shared_ptr<File> file = layer.Open(path); file || layer.Covers(path)) {
                return file;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const Overlay::Stack> Overlay::CurrentStack() const {
    const std::scoped_lock lock(mutex_);
    return stack_;
}

} // namespace Mirvfs
