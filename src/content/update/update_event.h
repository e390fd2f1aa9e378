#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Quarlow::FileSystem::Update {

/// A list of callbacks that any thread may change. They run on the thread that raises the event.
class UpdateEvent {
public:
    /// Gives the handle for `Unsubscribe`.
    int Subscribe(std::function<void()> callback);
    void Unsubscribe(int handle);

    /// Calls those that are subscribed now, in order, skipping any that is unsubscribed meanwhile. An
    /// exception ends the round.
    void Raise() const;

private:
    mutable std::mutex mutex_;
    std::map<int, std::function<void()>> callbacks_;
    int lastHandle_ = 0;
};

} // namespace Quarlow::FileSystem::Update
