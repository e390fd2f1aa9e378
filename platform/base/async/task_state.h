#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The machinery under `Task`. Only the storage of a result is a template; the rest is in task_state.cpp.
namespace Base::Detail {

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

/// The outcome that one producer and any number of readers share.
class TaskState;

/// Where a task keeps its result: an `std::optional<T>`, written once before the task succeeds. Null for a
/// task without one.
using ResultSlot = std::shared_ptr<void>;

template <class T>
ResultSlot MakeResultSlot() {
    if constexpr (std::is_void_v<T>) {
        return nullptr;
    } else {
        return std::make_shared<std::optional<T>>();
    }
}

/// The readers' side of a task. When the last reader goes, an error that none of them read is reported.
class TaskReader {
public:
    explicit TaskReader(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    TaskReader(const TaskReader&) = delete;
    TaskReader& operator=(const TaskReader&) = delete;
    ~TaskReader();

    TaskStatus Status() const;
    bool Wait() const;
    std::exception_ptr ReadError() const;
    /// Raises unless the task has succeeded.
    void* ReadResult() const;

    /// True once waiters may see the outcome: at once for a task completed on the main thread, and at that
    /// thread's next drain for one completed on another.
    bool Delivered() const;

    /// Has `frame` resumed on the main thread when the outcome is delivered. False when it already is.
    bool Suspend(std::coroutine_handle<> frame) const;

private:
    std::shared_ptr<TaskState> state_;
};

/// The producer's side of a task.
class TaskWriter {
public:
    explicit TaskWriter(ResultSlot result);

    /// Called once; tasks share the reader by copying.
    std::shared_ptr<TaskReader> MakeReader() const;

    /// True for the first caller only, who may then write the result. For producers that race.
    bool TryClaim() const;

    template <class T>
    std::optional<T>& Result() const {
        return *static_cast<std::optional<T>*>(Slot());
    }

    /// Completes the task, with success when `error` is null. Waiting coroutines resume in a later drain; off
    /// the main thread, so do those that begin to wait before that drain.
    void Complete(std::exception_ptr error) const;

    /// As `Complete`, but on the main thread waiting coroutines resume inside this call.
    void CompleteAndResume(std::exception_ptr error) const;

private:
    void* Slot() const;

    std::shared_ptr<TaskState> state_;
};

/// Runs `work` on the pool, destroys it, and then completes the task.
void StartOnPool(const TaskWriter& writer, std::function<void()> work);

std::exception_ptr MakeCancellation();

/// What the promises of all `Task` coroutines share. The frame owns itself: it is freed when the coroutine
/// ends, or at shutdown.
class TaskPromiseBase {
public:
    struct FinalAwaiter : std::suspend_always {
        TaskPromiseBase& promise;

        void await_suspend(std::coroutine_handle<> frame) const noexcept { promise.Finish(frame); }
    };

    explicit TaskPromiseBase(ResultSlot result) : writer_(std::move(result)) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

protected:
    const TaskWriter& Writer() const { return writer_; }

private:
    void Finish(std::coroutine_handle<> frame) noexcept;

    TaskWriter writer_;
    std::exception_ptr error_;
    bool finished_ = false;
};

} // namespace Base::Detail
