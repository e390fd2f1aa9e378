#pragma once

#include "base/ordered_map.h"
#include "content/update/download/agent.h"
#include "content/update/download/file_download.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace Quarlow::FileSystem::Download {

/// Downloads one file at a time, in the order of the requests, on a thread that starts with the first of
/// them.
class WebRequestAgent final : public IAgent {
public:
    void SendDownloadTasks(const DownloadFileTasks& requests) override;
    void Release() override;

private:
    using Status = DownloadFileTaskStatus;

    /// The download that the thread is on. Its task and its file are left alone until it has ended.
    struct Running {
        Status lastRequest = Status::ReadyToDownload;
        std::stop_source stop;
    };

    void Run();
    void NotifyProgress(DownloadFileTask& task, std::int64_t currentSize);

    // These run with `mutex_` held.
    void HandleRequest(const DownloadFileTask& request);
    void Register(const DownloadFileTask& request);
    /// Looks at the disk again, for `ReadyToDownload` or `Cancelled`.
    void Renew(DownloadFileTask& task, Status request);
    /// Null once the agent is released and nothing is queued.
    DownloadFileTask* AwaitTask(std::unique_lock<std::mutex>& lock);
    void Finish(DownloadFileTask& task, const DownloadResult& result);
    /// `Clear` destroys the task.
    void NotifyStatus(DownloadFileTask& task, Status status, std::exception_ptr error = nullptr);

    std::mutex mutex_; ///< Taken before the service's.
    std::condition_variable changed_;
    std::deque<std::string> tasksQueue_; ///< Paths. One whose task is no longer ready is skipped.
    Base::OrderedMap<std::string, DownloadFileTask> allTasks_;
    std::optional<Running> running_;
    bool needClose_ = false;
    std::thread thread_;
};

} // namespace Quarlow::FileSystem::Download
