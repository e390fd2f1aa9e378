#pragma once

#include "base/format.h"
#include "base/immortal.h"
#include "mirvfs/mirvfs.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Mirvfs {

/// Counts up over all kinds of object, so that a stale handle, or one of another kind, finds nothing.
mirvfs_handle NextHandle();

/// The handles to one kind of object.
template <class T>
class Handles {
public:
    /// 0 for a null object.
    static mirvfs_handle Add(std::shared_ptr<T> object) {
        if (!object) {
            return 0;
        }
        Table& table = Base::Immortal<Table>();
        const std::scoped_lock lock(table.mutex);
        mirvfs_handle handle = 0;
        do {
            handle = NextHandle();
        } while (!table.objects.try_emplace(handle, std::move(object)).second);
        return handle;
    }

    /// Raises `ArgumentError` unless the handle names a live object that is a `Kind`.
    template <class Kind = T>
    static std::shared_ptr<Kind> Get(mirvfs_handle handle) {
        Table& table = Base::Immortal<Table>();
        const std::scoped_lock lock(table.mutex);
        if (const auto found = table.objects.find(handle); found != table.objects.end()) {
            if (std::shared_ptr<Kind> object = std::dynamic_pointer_cast<Kind>(found->second)) {
                return object;
            }
        }
        throw Base::ArgumentError(Base::Format("Bad handle {0}.", handle));
    }

    static void Release(mirvfs_handle handle) {
        typename Objects::node_type released; // Destroyed after the lock is let go.
        Table& table = Base::Immortal<Table>();
        const std::scoped_lock lock(table.mutex);
        released = table.objects.extract(handle);
    }

private:
    using Objects = std::unordered_map<mirvfs_handle, std::shared_ptr<T>>;

    struct Table {
        std::mutex mutex;
        Objects objects;
    };
};

} // namespace Mirvfs
