/*
 * Runs queued tasks on endless worker routines, cleaning the bundle table between them.
 */
#include "assets/loader/task_queue.h"

#include "assets/loader/bundle_table.h"

namespace Quarlow::Assets {

void TaskQueue::AddWorker(const StartRoutine& start) {
    running_.emplace_back();
    // The worker gets an index because `running_` may move its elements as it grows.
    start(Loop(start, running_.size() - 1));
}

void TaskQueue::Clear() {
    waiting_.clear();
    for (const RoutineHandle& task : running_) {
        task.Stop();
    }
}

Routine TaskQueue::Loop(StartRoutine start, std::size_t worker) {
    co_await NextFrame{};
    while (true) {
        if (waiting_.empty()) {
            co_await NextFrame{};
        } else {
            const std::shared_ptr<ILoadTask> task = std::move(waiting_.front());
            waiting_.pop_front();
            // Kept in `running_` so that `Clear` can stop the task without ending this loop.
            running_[worker] = start(task->DoAsync());
            co_await running_[worker];
        }
        table_.CleanUnusedAssetBundle();
    }
}

} // namespace Quarlow::Assets
