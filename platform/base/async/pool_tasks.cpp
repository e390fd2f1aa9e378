#include "base/async/pool_tasks.h"

namespace Base {

void PoolTasks::Add(const Task<>& task) {
    std::erase_if(tasks_, [](const Task<>& earlier) { return earlier.IsCompleted(); });
    tasks_.push_back(task);
}

void PoolTasks::Join() {
    for (const Task<>& task : std::exchange(tasks_, {})) {
        if (!task.IsCompleted()) {
            task.Wait();
        }
    }
}

} // namespace Base
