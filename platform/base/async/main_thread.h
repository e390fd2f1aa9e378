#pragma once

#include <functional>

namespace Base {

/// The thread that runs the frame loop, and the queue through which other threads reach it.
class MainThread {
public:
    /// Makes the calling thread the main one. Called once, at start-up.
    static void Claim() noexcept { isCurrent_ = true; }

    static bool IsCurrent() noexcept { return isCurrent_; }

    /// Queues `action` for the next `Drain`. Any thread. Once shutdown has begun the action is dropped.
    static void Post(std::function<void()> action);

    /// Runs, in order, the actions that were queued when the call began; what they post waits for the next
    /// call. An exception ends only its own action and goes to the unhandled-error hook. Main thread only.
    static void Drain();

private:
    static inline constinit thread_local bool isCurrent_ = false;
};

} // namespace Base
