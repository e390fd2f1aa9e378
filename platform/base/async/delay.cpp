/*
 * Sleeps on a condition variable that a stop request or shutdown can wake.
 */
#include "base/async/delay.h"

#include <condition_variable>
#include <mutex>

#include "base/async/shutdown.h"

namespace Base {

bool SleepFor(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    const auto interrupt = [&] {
        const std::lock_guard lock(mutex);
        stopped = true;
        wake.notify_one();
    };
    const std::stop_callback onStop(stop, interrupt);
    const std::stop_callback onShutdown(ShutdownToken(), interrupt);
    // Locked only after both callbacks are registered: if a stop was already requested,
    // `interrupt` runs inside the constructor and takes this mutex itself.
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, duration, [&] { return stopped; });
}

} // namespace Base
