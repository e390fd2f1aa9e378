/*
 * Carries actions from any thread to the main one through a locked queue that `Drain` empties in
 * one swap.
 */
#include "base/async/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "base/async/shutdown_steps.h"
#include "base/async/unhandled_error.h"
#include "base/errors.h"
#include "base/immortal.h"

namespace Base {
namespace {

struct ActionQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

/// Actions are run and destroyed outside the lock, since either may post.
std::vector<std::function<void()>> TakeActions() {
    auto& queue = Immortal<ActionQueue>();
    const std::lock_guard lock(queue.mutex);
    return std::exchange(queue.actions, {});
}

} // namespace

void MainThread::Post(std::function<void()> action) {
    auto& queue = Immortal<ActionQueue>();
    const std::lock_guard lock(queue.mutex);
    // Checked under the queue's lock, so nothing is added behind `DropPostedActions` once shutdown
    // has begun.
    if (!Detail::ShutdownHasBegun()) {
        queue.actions.push_back(std::move(action));
    }
}

void MainThread::Drain() {
    if (!IsCurrent()) {
        throw InvalidOperation("Only the main thread may drain its queue.");
    }
    for (auto& action : TakeActions()) {
        // An earlier action may have begun shutdown; the rest are then destroyed without running.
        if (Detail::ShutdownHasBegun()) {
            return;
        }
        try {
            // Moves the action out, so its captures are destroyed right after it runs, within the
            // `try`.
            std::exchange(action, nullptr)();
        } catch (...) {
            ReportUnhandledError(std::current_exception());
        }
    }
}

void Detail::DropPostedActions() {
    TakeActions();
}

} // namespace Base
