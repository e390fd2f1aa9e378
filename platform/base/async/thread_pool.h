#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace Base {

/// Threads for work that may block. A job never waits for another to end: when no thread is idle, a new one
/// starts. See `RunOnPool` for work with a result.
class ThreadPool {
public:
    /// A thread that finds no work for this long ends.
    static constexpr std::chrono::seconds kIdleLifetime{2};

    /// Starts `job`; what it raises goes to the unhandled-error hook. Any thread. Returns false, dropping the
    /// job, once shutdown has begun.
    static bool Submit(std::function<void()> job);

    /// Busy and idle threads together.
    static std::size_t ThreadCount();
    /// Those that have no job.
    static std::size_t IdleCount();
};

} // namespace Base
