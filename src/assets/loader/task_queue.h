#pragma once

#include "assets/loader/load_callbacks.h"
#include "assets/loader/load_task.h"

#include <deque>

namespace Quarlow::Assets {

class BundleTable;

/// Tasks in order of arrival, and the routines that serve them. It must outlive those routines.
class TaskQueue {
public:
    /// The table is cleaned after every task and in every idle frame.
    explicit TaskQueue(BundleTable& table) : table_(table) {}

    void Push(std::shared_ptr<ILoadTask> task) { waiting_.push_back(std::move(task)); }
    std::size_t WaitingCount() const { return waiting_.size(); }

    /// Starts one more endless routine, which runs one task at a time from the next frame on.
    void AddWorker(const StartRoutine& start);
    /// Drops the waiting tasks and stops the running ones. The workers go on.
    void Clear();

private:
    Routine Loop(StartRoutine start, std::size_t worker);

    BundleTable& table_;
    std::deque<std::shared_ptr<ILoadTask>> waiting_;
    /// The latest task of each worker.
    std::vector<RoutineHandle> running_;
};

} // namespace Quarlow::Assets
