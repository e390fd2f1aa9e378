/*
 * Collects tasks for `Join` to wait on; completed ones need no waiting, so `Add` may prune them.
 */
#include "base/async/pool_tasks.h"
#include "base/pruning_list.h"

namespace Base {

void PoolTasks::Add(const Task<>& task) {
    PushPruning(tasks_, task, [](const Task<>& earlier) { return earlier.IsCompleted(); });
}

void PoolTasks::Join() {
    for (const Task<>& task : std::exchange(tasks_, {})) {
        if (!task.IsCompleted()) {
            task.Wait();
        }
    }
}

} // namespace Base
