#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/async/task_state.h"

namespace Base {

template <class T = void>
class Task;

namespace Detail {

template <class T>
class TaskPromise;

template <class T>
struct TaskAwaiter;

/// What `RunOnPool` returns for work that owns something. g++ 12 destroys the captures of a lambda twice when
/// it is written inside a `co_await` expression, so that form must not compile: name the task, then await it.
template <class T>
struct TaskToBeNamed : Task<T> {
    using Task<T>::Task;

    TaskAwaiter<T> operator co_await() const& { return Task<T>::operator co_await(); }
    void operator co_await() && = delete;
};

} // namespace Detail

/// A handle to work that ends later. Copies share one outcome, which any thread may poll and any number of
/// `Task` coroutines may `co_await`. Dropping every handle does not stop the work; an error that nobody read
/// then goes to the unhandled-error hook.
///
/// A coroutine that returns a `Task` runs to its first wait inside the call and resumes on the main thread.
/// An outcome reached on another thread is seen by waiters only from the main thread's next drain, so a wait
/// for pool work never goes on inside the call that started it, however quick the work. Give it its arguments
/// by value and never make it a capturing lambda. Write no capturing lambda and no braced aggregate inside a
/// `co_await` expression: g++ 12 destroys their members twice. Nothing ends it when its object dies, so it
/// must not use `this` after a wait: pass a weak handle, or write a routine.
///
/// A default-constructed task is empty: it tests false, and any other use raises `NullReference`.
template <>
class Task<void> {
public:
    using promise_type = Detail::TaskPromise<void>;

    Task() = default;
    explicit Task(const Detail::TaskWriter& writer) : reader_(writer.MakeReader()) {}

    explicit operator bool() const noexcept { return reader_ != nullptr; }

    /// True once the task has ended, in whichever way.
    bool IsCompleted() const;
    bool IsSucceeded() const;
    bool IsFaulted() const;
    /// True when it ended with `OperationCancelled`, which is never reported as unhandled.
    bool IsCancelled() const;

    /// Blocks until the task has ended; raises `OperationCancelled` when shutdown begins first. The main
    /// thread must not wait for a coroutine, which only it can resume.
    void Wait() const;

    /// Raises what the task raised, or `InvalidOperation` while it is still running.
    void Result() const;

    /// What the task raised, or null.
    std::exception_ptr Exception() const;

    Detail::TaskAwaiter<void> operator co_await() const;

protected:
    const Detail::TaskReader& Reader() const;
    /// Raises `InvalidOperation` when another handle shares the task.
    void CheckOnlyHandle() const;

private:
    template <class T>
    friend struct Detail::TaskAwaiter;

    std::shared_ptr<Detail::TaskReader> reader_;
};

/// A task with a result. It converts to `Task<>`.
template <class T>
class Task : public Task<void> {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Task<void>::Task;

    /// Raises what the task raised, or `InvalidOperation` while it is still running. The value lives as long
    /// as the task has a handle.
    const T& Result() const { return **static_cast<const std::optional<T>*>(Reader().ReadResult()); }

    /// Moves the value out, where `Result` would copy it: for a large result, through a chain of tasks.
    /// Raises `InvalidOperation` when any other handle shares the task, since it would see the value gone.
    T TakeResult() && {
        CheckOnlyHandle();
        return std::move(**static_cast<std::optional<T>*>(Reader().ReadResult()));
    }

    Detail::TaskAwaiter<T> operator co_await() const { return {*this}; }
};

/// Completes a task by hand, from any thread. Copies share the task. The first outcome counts and later ones
/// return false. Waiting coroutines never resume inside these calls, so a lock may be held across them.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return task_; }

    bool SetResult() const requires std::is_void_v<T> { return End(nullptr); }

    template <std::same_as<T> Value = T>
    bool SetResult(std::type_identity_t<Value> value) const {
        if (!writer_.TryClaim()) {
            return false;
        }
        writer_.Result<T>().emplace(std::move(value));
        writer_.Complete(nullptr);
        return true;
    }

    /// `error` must not be null.
    bool SetException(std::exception_ptr error) const { return End(std::move(error)); }

    bool Cancel() const { return End(Detail::MakeCancellation()); }

private:
    bool End(std::exception_ptr error) const {
        if (!writer_.TryClaim()) {
            return false;
        }
        writer_.Complete(std::move(error));
        return true;
    }

    Detail::TaskWriter writer_{Detail::MakeResultSlot<T>()};
    Task<T> task_{writer_};
};

/// Calls `work`, which may block, on a pool thread and returns a `Task` of its result. Whatever it captured
/// is destroyed there, before the task completes. Once shutdown has begun the task is cancelled at once.
template <class Work, class T = std::decay_t<std::invoke_result_t<Work&>>>
auto RunOnPool(Work work) {
    const Detail::TaskWriter writer(Detail::MakeResultSlot<T>());
    std::conditional_t<std::is_trivially_copyable_v<Work>, Task<T>, Detail::TaskToBeNamed<T>> task(writer);
    if constexpr (std::is_void_v<T>) {
        Detail::StartOnPool(writer, std::move(work));
    } else {
        auto* result = &writer.Result<T>();
        Detail::StartOnPool(writer, [result, work = std::move(work)]() mutable { result->emplace(work()); });
    }
    return task;
}

/// Ends, on the main thread, when all of `tasks` have ended, and raises the error of the first in the list
/// that failed. Results are read from the tasks themselves.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    return WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
}

namespace Detail {

template <class T>
struct TaskAwaiter {
    Task<T> task;

    bool await_ready() const { return task.Reader().Delivered(); }

    /// Other kinds of coroutine are refused: their frames have owners who may free them while they wait.
    template <std::derived_from<TaskPromiseBase> Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
        return task.Reader().Suspend(frame);
    }

    T await_resume() const { return task.Result(); }
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(MakeResultSlot<T>()) {}

    Task<T> get_return_object() const { return Task<T>(Writer()); }
    void return_value(T value) const { Writer().template Result<T>().emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(nullptr) {}

    Task<> get_return_object() const { return Task<>(Writer()); }
    void return_void() const noexcept {}
};

} // namespace Detail
} // namespace Base
