#pragma once

#include "content/update/download/download_file_task.h"

namespace Quarlow::FileSystem::Download {

/// Does the downloading for `DownloadService`, and reports to it.
class IAgent {
public:
    virtual ~IAgent() = default;

    /// Each task's status is the request. Where a file stands at first is reported before this returns.
    virtual void SendDownloadTasks(const DownloadFileTasks& requests) = 0;
    /// Stops for good. On return every file has been reported `Clear`.
    virtual void Release() = 0;
};

} // namespace Quarlow::FileSystem::Download
