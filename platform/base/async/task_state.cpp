#include "base/async/task_state.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/async/cancellation.h"
#include "base/async/main_thread.h"
#include "base/async/shutdown.h"
#include "base/async/shutdown_steps.h"
#include "base/async/thread_pool.h"
#include "base/async/unhandled_error.h"
#include "base/immortal.h"

namespace Base::Detail {
namespace {

using FrameId = std::uint64_t;

/// Owns every suspended `Task` coroutine. Tasks know their waiters by id only, so that a continuation which
/// outlives its frame finds nothing.
class SuspendedFrames {
public:
    FrameId Add(std::coroutine_handle<> frame) {
        const std::lock_guard lock(mutex_);
        frames_.emplace(++lastId_, frame);
        return lastId_;
    }

    /// Null when the frame is gone.
    std::coroutine_handle<> Take(FrameId id) {
        const std::lock_guard lock(mutex_);
        const auto node = frames_.extract(id);
        return node ? node.mapped() : nullptr;
    }

    /// Null when there is none.
    std::coroutine_handle<> TakeOldest() {
        const std::lock_guard lock(mutex_);
        return frames_.empty() ? nullptr : frames_.extract(frames_.begin()).mapped();
    }

private:
    std::mutex mutex_;
    std::map<FrameId, std::coroutine_handle<>> frames_;
    FrameId lastId_ = 0;
};

void Resume(FrameId id) {
    if (ShutdownHasBegun()) {
        return;
    }
    if (const auto frame = Immortal<SuspendedFrames>().Take(id)) {
        frame.resume();
    }
}

TaskStatus StatusAfter(const std::exception_ptr& error) {
    if (!error) {
        return TaskStatus::Succeeded;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

} // namespace

class TaskState {
public:
    explicit TaskState(ResultSlot result) : result_(std::move(result)) {}

    void* Slot() const { return result_.get(); }
    bool TryClaim() { return !claimed_.exchange(true); }

    TaskStatus Status() const { return status_; }
    bool Delivered() const { return delivered_; }

    /// Returns the coroutines that were waiting when `deliver` is true. Otherwise they, and any that start to
    /// wait before it, wait for `Deliver`.
    std::vector<FrameId> Complete(std::exception_ptr error, bool deliver) {
        const TaskStatus status = StatusAfter(error);
        std::unique_lock lock(mutex_);
        error_ = std::exchange(error, nullptr);
        status_ = status;
        completed_.notify_all();
        std::vector<FrameId> waiters;
        if (deliver) {
            delivered_ = true;
            waiters = std::exchange(waiters_, {});
        }
        if (abandoned_) {
            DisposeOfError(lock);
        }
        return waiters;
    }

    /// Returns the coroutines that were waiting.
    std::vector<FrameId> Deliver() {
        const std::lock_guard lock(mutex_);
        delivered_ = true;
        return std::exchange(waiters_, {});
    }

    void Abandon() {
        std::unique_lock lock(mutex_);
        abandoned_ = true;
        DisposeOfError(lock);
    }

    bool Wait() {
        std::unique_lock lock(mutex_);
        return completed_.wait(lock, ShutdownToken(), [this] { return status_ != TaskStatus::Pending; });
    }

    std::exception_ptr ReadError() {
        const std::lock_guard lock(mutex_);
        errorRead_ = error_ != nullptr;
        return error_;
    }

    bool Suspend(std::coroutine_handle<> frame) {
        const std::lock_guard lock(mutex_);
        if (delivered_) {
            return false;
        }
        waiters_.push_back(Immortal<SuspendedFrames>().Add(frame));
        return true;
    }

private:
    /// Releases `lock`.
    void DisposeOfError(std::unique_lock<std::mutex>& lock) {
        const std::exception_ptr error = std::exchange(error_, nullptr);
        const bool unread = status_ == TaskStatus::Faulted && !errorRead_;
        lock.unlock();
        if (unread) {
            ReportUnhandledError(error);
        }
    }

    const ResultSlot result_;
    std::atomic<bool> claimed_ = false;
    std::atomic<TaskStatus> status_ = TaskStatus::Pending; ///< Written under the lock, polled without.
    /// Whether waiters may see the outcome. An outcome from another thread reaches them through the main
    /// thread's queue, so that a wait never goes on inside the call that started the work, however quick the
    /// work was. Written under the lock, polled without.
    std::atomic<bool> delivered_ = false;

    std::mutex mutex_;
    std::condition_variable_any completed_;
    std::vector<FrameId> waiters_;
    std::exception_ptr error_;
    bool errorRead_ = false;
    bool abandoned_ = false;
};

TaskReader::~TaskReader() {
    state_->Abandon();
}

TaskStatus TaskReader::Status() const {
    return state_->Status();
}

bool TaskReader::Wait() const {
    return state_->Wait();
}

std::exception_ptr TaskReader::ReadError() const {
    return state_->ReadError();
}

void* TaskReader::ReadResult() const {
    const TaskStatus status = Status();
    if (status == TaskStatus::Pending) {
        throw InvalidOperation("The task has not completed.");
    }
    if (status != TaskStatus::Succeeded) {
        std::rethrow_exception(ReadError());
    }
    return state_->Slot();
}

bool TaskReader::Delivered() const {
    return state_->Delivered();
}

bool TaskReader::Suspend(std::coroutine_handle<> frame) const {
    // The main thread may resume the frame, and so free this reader, before a call from another one returns.
    const std::shared_ptr<TaskState> state = state_;
    return state->Suspend(frame);
}

TaskWriter::TaskWriter(ResultSlot result) : state_(std::make_shared<TaskState>(std::move(result))) {}

std::shared_ptr<TaskReader> TaskWriter::MakeReader() const {
    return std::make_shared<TaskReader>(state_);
}

bool TaskWriter::TryClaim() const {
    return state_->TryClaim();
}

void* TaskWriter::Slot() const {
    return state_->Slot();
}

void TaskWriter::Complete(std::exception_ptr error) const {
    // A reader that sees the outcome may destroy this writer before the call returns.
    const std::shared_ptr<TaskState> state = state_;
    if (!MainThread::IsCurrent()) {
        state->Complete(std::move(error), false);
        MainThread::Post([state] {
            for (const FrameId id : state->Deliver()) {
                Resume(id);
            }
        });
        return;
    }
    for (const FrameId id : state->Complete(std::move(error), true)) {
        MainThread::Post([id] { Resume(id); });
    }
}

void TaskWriter::CompleteAndResume(std::exception_ptr error) const {
    if (!MainThread::IsCurrent()) {
        Complete(std::move(error));
        return;
    }
    for (const FrameId id : state_->Complete(std::move(error), true)) {
        Resume(id);
    }
}

void StartOnPool(const TaskWriter& writer, std::function<void()> work) {
    const bool started = ThreadPool::Submit([writer, work = std::move(work)]() mutable {
        std::exception_ptr error;
        try {
            std::exchange(work, nullptr)();
        } catch (...) {
            error = std::current_exception();
        }
        writer.Complete(std::move(error));
    });
    if (!started) {
        writer.Complete(MakeCancellation());
    }
}

std::exception_ptr MakeCancellation() {
    return std::make_exception_ptr(OperationCancelled("The task was cancelled."));
}

TaskPromiseBase::~TaskPromiseBase() {
    if (!finished_) {
        writer_.Complete(MakeCancellation());
    }
}

void TaskPromiseBase::Finish(std::coroutine_handle<> frame) noexcept {
    const TaskWriter writer = std::move(writer_);
    std::exception_ptr error = std::move(error_);
    finished_ = true;
    frame.destroy();
    writer.CompleteAndResume(std::move(error));
}

void FreeSuspendedFrames() {
    while (const auto frame = Immortal<SuspendedFrames>().TakeOldest()) {
        frame.destroy();
    }
}

} // namespace Base::Detail
