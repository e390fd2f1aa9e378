#pragma once

#include <atomic>
#include <thread>

namespace Quarlow::Common {

/// A lock for sections of a few instructions. The lower-case names are those that `std::scoped_lock` asks
/// for.
class SpinLock {
public:
    void lock() {
        while (taken_.test_and_set(std::memory_order_acquire)) {
            std::this_thread::yield();
        }
    }

    void unlock() { taken_.clear(std::memory_order_release); }

private:
    std::atomic_flag taken_;
};

} // namespace Quarlow::Common
