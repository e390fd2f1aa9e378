#include "base/async/delay.h"

#include <condition_variable>
#include <mutex>

#include "base/async/cancellation.h"
#include "base/async/shutdown.h"

namespace Base {

Task<> Delay(std::chrono::milliseconds duration, std::stop_token stop) {
    return RunOnPool([duration, stop = std::move(stop)] {
        if (!SleepFor(duration, stop)) {
            throw OperationCancelled("The delay was cancelled.");
        }
    });
}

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
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, duration, [&] { return stopped; });
}

} // namespace Base
