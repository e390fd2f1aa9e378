#pragma once

#include "base/async/task.h"
#include "base/ordered_map.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <string>

namespace Quarlow::FileSystem::Update {

/// By package name.
template <class T>
using PackageTasks = OrderedMap<std::string, Task<T>>;

/// An empty task counts as complete.
template <class T>
bool AllCompleted(const PackageTasks<T>& tasks) {
    return std::all_of(tasks.begin(), tasks.end(),
                       [](const auto& entry) { return !entry.second || entry.second.IsCompleted(); });
}

/// The result of a completed task; false or null for one that raised. Such an error stays unread, and so
/// reaches the engine log when the task is dropped.
template <class T>
T ResultOrFailure(const Task<T>& task) {
    return task.IsSucceeded() ? task.Result() : T();
}

/// Whether each of these completed tasks gave true, or a record.
template <class T>
bool AllSucceeded(const PackageTasks<T>& tasks) {
    return std::all_of(tasks.begin(), tasks.end(),
                       [](const auto& entry) { return ResultOrFailure(entry.second); });
}

} // namespace Quarlow::FileSystem::Update
