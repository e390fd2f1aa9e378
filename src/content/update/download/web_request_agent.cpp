/*
 * Keeps a record for each path and works through a queue of paths on one thread. A request takes
 * the mutex, changes the records and wakes the thread, which picks a ready task, lets the lock go
 * for the transfer and takes it again to record the outcome. A request for the file in transfer
 * leaves its status alone and is noted in the running record, which is settled when the transfer
 * ends. Reported status changes go through one function, which logs them and passes them to the
 * service.
 */
#include "content/update/download/web_request_agent.h"

#include "base/async/unhandled_error.h"
#include "content/update/download/download_service.h"
#include "core/log/log.h"
#include "core/vocabulary.h"

namespace Quarlow::FileSystem::Download {
namespace {

constexpr std::string_view kTag = "WebRequestAgent";

void LogStatus(const DownloadFileTask& task) {
    constexpr std::string_view kFormat = "fullPath = {0}, status = {1}";
    if (task.status != DownloadFileTaskStatus::Error) {
        Log::LogInfoFormat(kTag, kFormat, task.fullPath, task.status);
    } else if (!task.error) {
        Log::LogErrorFormat(kTag, kFormat, task.fullPath, task.status);
    } else {
        Log::LogErrorFormat(kTag, "fullPath = {0}, status = {1}, exception = {2}", task.fullPath, task.status,
                            DescribeError(task.error));
    }
}

} // namespace

void WebRequestAgent::SendDownloadTasks(const DownloadFileTasks& requests) {
    const std::scoped_lock lock(mutex_);
    if (needClose_) {
        Log::LogError(kTag, "SendDownloadTasks agent released!");
        return;
    }
    if (!thread_.joinable()) {
        thread_ = std::thread(&WebRequestAgent::Run, this);
    }
    for (const DownloadFileTask& request : requests) {
        HandleRequest(request);
    }
    changed_.notify_all();
}

void WebRequestAgent::Release() {
    std::unique_lock lock(mutex_);
    for (DownloadFileTask& request : allTasks_.Values()) {
        request.status = Status::Clear;
        HandleRequest(request);
    }
    needClose_ = true;
    changed_.notify_all();
    // Taken out under the lock but joined without it, since the thread needs the mutex to finish.
    // A second call finds an empty handle and skips the join.
    std::thread ending = std::move(thread_);
    lock.unlock();
    if (ending.joinable()) {
        ending.join();
    }
}

void WebRequestAgent::HandleRequest(const DownloadFileTask& request) {
    DownloadFileTask* task = allTasks_.Find(request.fullPath);
    if (!task) {
        Register(request);
        return;
    }
    task->url = request.url;
    if (task->status == Status::Downloading) {
        // A requested stop cannot be withdrawn, so the last wish is kept beside it: `Cancelled`
        // and then `ReadyToDownload` leaves a stopped transfer with `ReadyToDownload` here, and
        // `Finish` renews the task.
        running_->lastRequest = request.status;
        if (request.status != Status::ReadyToDownload) {
            running_->stop.request_stop();
        }
    } else if (request.status == Status::Clear) {
        NotifyStatus(*task, Status::Clear);
    } else {
        Renew(*task, request.status);
    }
}

void WebRequestAgent::Register(const DownloadFileTask& request) {
    if (request.status == Status::Clear) {
        Log::LogError(kTag, "SendDownloadTasks task not found!");
        return;
    }
    DownloadFileTask& task = allTasks_.Add(request.fullPath, request);
    PrepareFromDisk(task);
    // Read before the first report overwrites the task's status. A complete file thus goes from
    // `ReadyToDownload` to `Success` without entering the queue.
    const Status status = task.status == Status::Success ? Status::Success : request.status;
    // The service learns of a file only through this status.
    NotifyStatus(task, Status::ReadyToDownload);
    if (status == Status::ReadyToDownload) {
        tasksQueue_.push_back(task.fullPath);
    } else {
        NotifyStatus(task, status);
    }
}

void WebRequestAgent::Renew(DownloadFileTask& task, Status request) {
    // Read first, because `PrepareFromDisk` overwrites the status. A task that is still waiting
    // keeps its place and is not queued twice.
    const bool queued = task.status == Status::ReadyToDownload;
    PrepareFromDisk(task);
    if (task.status == Status::Success) {
        NotifyStatus(task, Status::Success);
    } else if (request == Status::Cancelled) {
        NotifyStatus(task, Status::Cancelled);
    } else if (!queued) {
        NotifyStatus(task, Status::ReadyToDownload);
        tasksQueue_.push_back(task.fullPath);
    }
}

void WebRequestAgent::Run() try {
    std::unique_lock lock(mutex_);
    while (DownloadFileTask* task = AwaitTask(lock)) {
        running_ = Running();
        const std::stop_token stop = running_->stop.get_token();
        NotifyStatus(*task, Status::Downloading);
        // The transfer reads this copy without the lock, while a request may change the task's
        // url. The progress callback uses the original, whose removal by `Clear` waits for
        // `Finish`.
        const DownloadFileTask copy = *task;
        lock.unlock();
        const DownloadResult result = DownloadOneFile(
            copy, stop, [&](std::int64_t currentSize) { NotifyProgress(*task, currentSize); });
        lock.lock();
        Finish(*task, result);
    }
} catch (...) {
    ReportUnhandledError(std::current_exception());
}

DownloadFileTask* WebRequestAgent::AwaitTask(std::unique_lock<std::mutex>& lock) {
    for (;;) {
        changed_.wait(lock, [this] { return !tasksQueue_.empty() || needClose_; });
        // A release does not cut the queue short: paths whose records are gone are taken out and
        // skipped until it is empty.
        if (tasksQueue_.empty()) {
            return nullptr;
        }
        DownloadFileTask* task = allTasks_.Find(tasksQueue_.front());
        tasksQueue_.pop_front();
        if (task && task->status == Status::ReadyToDownload) {
            return task;
        }
    }
}

void WebRequestAgent::Finish(DownloadFileTask& task, const DownloadResult& result) {
    const Running ended = *std::exchange(running_, std::nullopt);
    if (ended.stop.stop_requested() && ended.lastRequest == Status::ReadyToDownload) {
        // It was asked for again while it was being stopped.
        Renew(task, Status::ReadyToDownload);
        return;
    }
    NotifyStatus(task, result.status, result.error);
    if (ended.lastRequest == Status::Clear) {
        NotifyStatus(task, Status::Clear);
    }
}

void WebRequestAgent::NotifyStatus(DownloadFileTask& task, Status status, std::exception_ptr error) {
    task.status = status;
    task.error = std::move(error);
    LogStatus(task);
    DownloadService::NotifyStatus(task);
    if (status == Status::Clear) {
        // The key is a copy because the task's own path is destroyed with it. The reference is
        // dead afterwards.
        allTasks_.Remove(std::string(task.fullPath));
    }
}

void WebRequestAgent::NotifyProgress(DownloadFileTask& task, std::int64_t currentSize) {
    const std::scoped_lock lock(mutex_);
    task.currentSize = currentSize;
    DownloadService::NotifyProgress(task.fullPath, currentSize);
}

} // namespace Quarlow::FileSystem::Download
