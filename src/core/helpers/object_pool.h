#pragma once

#include "core/helpers/spin_lock.h"
#include "core/log/log.h"

#include <algorithm>
#include <list>
#include <mutex>

namespace Quarlow::Common {

/// Lends out objects, which it owns and never resets. Once it has enough of them it allocates nothing. Meant
/// for a few loans at a time. Any thread.
template <class T>
class ObjectPool {
public:
    /// The object that was given back longest ago, or a new one.
    T* Get() {
        const std::scoped_lock lock(lock_);
        if (caches_.empty()) {
            caches_.emplace_back();
        }
        used_.splice(used_.begin(), caches_, caches_.begin());
        return &used_.front();
    }

    /// Logs an error for an object that is not on loan.
    void Release(const T* object) {
        if (!object) {
            Log::LogError("ObjectPool", "Release p is null");
        } else if (!TakeBack(object)) {
            Log::LogError("ObjectPool", "Release p is not used");
        }
    }

private:
    bool TakeBack(const T* object) {
        const std::scoped_lock lock(lock_);
        const auto loan = std::ranges::find(used_, object, [](const T& used) { return &used; });
        if (loan == used_.end()) {
            return false;
        }
        caches_.splice(caches_.end(), used_, loan);
        return true;
    }

    SpinLock lock_;
    std::list<T> caches_;
    std::list<T> used_; ///< The newest loan first.
};

} // namespace Quarlow::Common
