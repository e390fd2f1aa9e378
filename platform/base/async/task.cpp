/*
 * Forwards a handle's questions to the reader that its copies share, raising an error for an empty
 * handle, and joins lists of tasks with a coroutine.
 */
#include "base/async/task.h"

#include "base/async/cancellation.h"

namespace Base {

using Detail::TaskStatus;

bool Task<void>::IsCompleted() const {
    return Reader().Status() != TaskStatus::Pending;
}

bool Task<void>::IsSucceeded() const {
    return Reader().Status() == TaskStatus::Succeeded;
}

bool Task<void>::IsFaulted() const {
    return Reader().Status() == TaskStatus::Faulted;
}

bool Task<void>::IsCancelled() const {
    return Reader().Status() == TaskStatus::Cancelled;
}

void Task<void>::Wait() const {
    // False means that shutdown was requested while the task was pending; an outcome already
    // reached still counts.
    if (!Reader().Wait()) {
        throw OperationCancelled("The wait was ended by shutdown.");
    }
}

void Task<void>::Result() const {
    Reader().ReadResult();
}

std::exception_ptr Task<void>::Exception() const {
    return Reader().ReadError();
}

Detail::TaskAwaiter<void> Task<void>::operator co_await() const {
    return {*this};
}

const Detail::TaskReader& Task<void>::Reader() const {
    if (!reader_) {
        throw NullReference("The task is empty.");
    }
    return *reader_;
}

void Task<void>::CheckOnlyHandle() const {
    // Copying a handle copies `reader_`, so the use count is the number of handles. `Reader()`
    // comes first to refuse an empty one.
    if (Reader(); reader_.use_count() != 1) {
        throw InvalidOperation("Another handle shares the task.");
    }
}

// The list is taken by value because the coroutine frame must keep it across the waits.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // The loop goes on after a failure. If the second and third tasks fail, the second's
            // error is kept, even when the third failed earlier.
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace Base
