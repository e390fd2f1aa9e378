/*
 * Runs jobs on threads that are started on demand and end after idling too long. One mutex guards
 * the queue, the idle count and both thread lists. Joining relies on shutdown having begun, since
 * that is what makes submission refuse new jobs.
 */
#include "base/async/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "base/async/shutdown_steps.h"
#include "base/async/unhandled_error.h"
#include "base/immortal.h"

namespace Base {
namespace {

class Pool {
public:
    bool Submit(std::function<void()>& job) {
        const std::lock_guard lock(mutex_);
        // Checked under the lock, so a job is either queued before `Join` takes the threads, and
        // still run, or refused.
        if (Detail::ShutdownHasBegun()) {
            return false;
        }
        // A woken thread counts as idle until it takes its job: with one idle thread and one
        // queued job, 1 >= 1 starts another.
        if (jobs_.size() >= idleCount_) {
            StartThread();
        }
        jobs_.push_back(std::move(job));
        wake_.notify_one();
        return true;
    }

    std::size_t ThreadCount() {
        const std::lock_guard lock(mutex_);
        return threads_.size();
    }

    std::size_t IdleCount() {
        const std::lock_guard lock(mutex_);
        return idleCount_;
    }

    void Join() {
        std::unique_lock lock(mutex_);
        joining_ = true;
        wake_.notify_all();
        // Moved to locals that are destroyed, and so joined, after the unlock, because workers
        // need the mutex to finish.
        const Threads threads = std::exchange(threads_, {});
        const Threads retired = std::exchange(retired_, {});
        lock.unlock();
    }

private:
    /// Destroying one joins its threads.
    using Threads = std::list<std::jthread>;

    /// Called with the lock held. Changes nothing when the system refuses the thread.
    void StartThread() {
        Threads fresh(1);
        // The iterator survives the splice below, and the new thread first blocks on the mutex
        // held here.
        fresh.front() = std::jthread(&Pool::Work, this, fresh.begin());
        threads_.splice(threads_.end(), fresh);
        ++idleCount_;
    }

    void Work(Threads::iterator self) {
        std::unique_lock lock(mutex_);
        while (
            wake_.wait_for(lock, ThreadPool::kIdleLifetime, [this] { return joining_ || !jobs_.empty(); })) {
            // Happens only when joining. `self` is then in the list that `Join` took, so it must
            // not be spliced out of `threads_`.
            if (jobs_.empty()) {
                return;
            }
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            --idleCount_;
            lock.unlock();
            Run(std::move(job));
            lock.lock();
            ++idleCount_;
        }
        // A thread cannot join itself, so each one that retires joins the one before it.
        --idleCount_;
        // Joined on return, after the unlock. The last thread to retire stays in `retired_` until
        // another retires or `Join` takes it.
        const Threads predecessor = std::exchange(retired_, {});
        retired_.splice(retired_.end(), threads_, self);
        lock.unlock();
    }

    static void Run(std::function<void()> job) {
        try {
            job();
        } catch (...) {
            ReportUnhandledError(std::current_exception());
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_; ///< Never more than there are idle threads.
    Threads threads_;
    Threads retired_;
    std::size_t idleCount_ = 0;
    bool joining_ = false;
};

} // namespace

bool ThreadPool::Submit(std::function<void()> job) {
    return Immortal<Pool>().Submit(job);
}

std::size_t ThreadPool::ThreadCount() {
    return Immortal<Pool>().ThreadCount();
}

std::size_t ThreadPool::IdleCount() {
    return Immortal<Pool>().IdleCount();
}

void Detail::JoinPool() {
    Immortal<Pool>().Join();
}

} // namespace Base
