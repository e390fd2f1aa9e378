/*
 * Guards a deque with one mutex, held for the whole of each operation.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace Quarlow {

/// First in, first out, for any threads.
template <class T>
class LockedQueue {
public:
    void Push(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    /// Absent when it is empty.
    std::optional<T> Pop() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) {
            return std::nullopt;
        }
        // Moved out first, because pop_front destroys the element.
        std::optional<T> item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    // Other threads may change the count once the lock is released, so rely on Pop's result to
    // learn whether an item was there.
    std::size_t Size() const {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

} // namespace Quarlow
