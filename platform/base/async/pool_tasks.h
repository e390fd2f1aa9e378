#pragma once

#include "base/async/task.h"

namespace Base {

/// Pool work that its owner waits for before releasing what the work uses. For use on one thread.
class PoolTasks {
public:
    /// As `RunOnPool`.
    template <class Work>
    auto Run(Work work) {
        auto task = RunOnPool(std::move(work));
        Add(task);
        return task;
    }

    /// Blocks until all of the work has ended. Whatever it could block on must have been cancelled.
    void Join();

private:
    void Add(const Task<>& task);

    std::vector<Task<>> tasks_;
};

} // namespace Base
