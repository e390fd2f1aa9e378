/*
 * Keeps the application's one activity and runs calls on it in order, away from the caller.
 * Presence is only a flag over a single lasting object, so an activity that returns equals the
 * earlier one.
 */
#include "android/java/activity.h"

#include "base/async/thread_pool.h"
#include "base/immortal.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Android {
namespace {

struct Activity {
    const JavaObject object = JavaClass(kActivityClass).New();
    std::atomic<bool> present = true;
};

/// Runs tasks one after another, on a pool thread that it holds only while there are any.
class UiThread {
public:
    void Post(std::function<void()> task) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Submits a drain only if none is running, which keeps tasks in order. The lock is held
        // throughout, so the new drain cannot change `running_` before this assignment. If the
        // pool refuses, the flag stays false and the next `Post` tries again.
        running_ = running_ || Base::ThreadPool::Submit([this] { Drain(); });
    }

private:
    void Drain() {
        // An empty function ends the loop, so a posted task must not be empty.
        while (const std::function<void()> task = Take()) {
            try {
                task();
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): Java reports nothing back.
            }
        }
    }

    std::function<void()> Take() {
        const std::lock_guard lock(mutex_);
        // Cleared under the same lock that finds the queue empty, so a task posted just after
        // starts a new drain instead of being stranded.
        running_ = !tasks_.empty();
        if (!running_) {
            return {};
        }
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        return task;
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
};

} // namespace

JavaObject CurrentActivity() {
    const Activity& activity = Base::Immortal<Activity>();
    return activity.present ? activity.object : JavaObject();
}

void SetActivityPresent(bool present) {
    Base::Immortal<Activity>().present = present;
}

void CallOnUiThread(JavaObject activity, std::string method, JavaArguments arguments) {
    if (!activity) {
        throw Base::NullReference("there is no activity");
    }
    Base::Immortal<UiThread>().Post(
        [activity = std::move(activity), method = std::move(method), arguments = std::move(arguments)] {
            activity.Invoke(method, arguments);
        });
}

} // namespace Android
