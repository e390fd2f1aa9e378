/*
 * Keeps callbacks under increasing handles, so that the map's order is the order of subscription.
 */
#include "content/update/update_event.h"

namespace Quarlow::FileSystem::Update {

int UpdateEvent::Subscribe(std::function<void()> callback) {
    const std::scoped_lock lock(mutex_);
    callbacks_.emplace(++lastHandle_, std::move(callback));
    return lastHandle_;
}

void UpdateEvent::Unsubscribe(int handle) {
    const std::scoped_lock lock(mutex_);
    callbacks_.erase(handle);
}

void UpdateEvent::Raise() const {
    std::unique_lock lock(mutex_);
    for (const auto& [handle, callback] : std::map(callbacks_)) {
        if (callback && callbacks_.contains(handle)) {
            // The lock is let go during the call, so a callback may itself subscribe or
            // unsubscribe without a deadlock.
            lock.unlock();
            callback();
            lock.lock();
        }
    }
}

} // namespace Quarlow::FileSystem::Update
