#pragma once

#include "base/async/task.h"
#include "content/fs/meta/app_update_meta.h"
#include "content/fs/meta/patch_meta.h"
#include "content/fs/meta/version_meta.h"
#include "content/update/download/download_file_task.h"

namespace Quarlow::FileSystem::Download {

/// Fetches what an update needs over HTTP. It never retries. Any thread.
/// A failure gives null, an empty task or an `Error` status, and is an error in the app log under
/// "DownloadService", "MirvHttpDownLoadHelper" or, for a file, "WebRequestAgent"; a record cut short is not.
class DownloadService {
public:
    /// These block. They give null for any failure, and after `Release`.
    static std::shared_ptr<Overlay::VersionMeta> DownloadVersionMeta(const std::string& url);
    static std::shared_ptr<Overlay::PatchMeta> DownloadPatchMeta(const std::string& url);
    static std::shared_ptr<Update::AppUpdateMeta> DownloadAppUpdateMeta(const std::string& url);

    /// Hands over a request for each file. The task gives the list back, refreshed, once none of the files is
    /// waiting or being downloaded. It is empty, and nothing is handed over, when a status is no request.
    static Base::Task<DownloadFileTasks> SetDownloadTaskAsync(DownloadFileTasks requests);
    /// Refreshes each task's current size, status and error. An unknown file is `Clear`, with 0 bytes.
    static void GetDownloadProgress(DownloadFileTasks& tasks);
    /// Forgets what was reported so far; the agent goes on.
    static void ClearDownloadTasks();

    /// Aborts every transfer for good, and joins the download thread. Partial files stay, for the next run.
    static void Release();

private:
    friend class WebRequestAgent;

    static void NotifyStatus(const DownloadFileTask& task);
    static void NotifyProgress(const std::string& fullPath, std::int64_t currentSize);
};

} // namespace Quarlow::FileSystem::Download
