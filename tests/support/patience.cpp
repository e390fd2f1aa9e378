/*
 * Polls a condition on the calling thread, testing it before the clock, so that even a zero limit
 * tries it once.
 */
#include "support/patience.h"

#include <thread>

namespace Testing {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Testing
