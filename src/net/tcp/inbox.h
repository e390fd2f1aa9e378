#pragma once

#include <mutex>
#include <optional>
#include <queue>

namespace Quarlow::Net::TCP {

/// What the socket thread has received, until a script takes it.
template <class T>
class Inbox {
public:
    void Push(T item) {
        const std::scoped_lock lock(mutex_);
        items_.push(std::move(item));
    }

    /// The oldest item, if there is one.
    std::optional<T> Pop() {
        const std::scoped_lock lock(mutex_);
        if (items_.empty()) {
            return std::nullopt;
        }
        std::optional<T> item = std::move(items_.front());
        items_.pop();
        return item;
    }

private:
    std::mutex mutex_;
    std::queue<T> items_;
};

} // namespace Quarlow::Net::TCP
