#pragma once

#include "content/update/download/download_file_task.h"

#include <functional>
#include <stop_token>

namespace Quarlow::FileSystem::Download {

struct DownloadResult {
    DownloadFileTaskStatus status; ///< `Success`, `Cancelled` or `Error`.
    std::exception_ptr error;
};

/// Takes the file's length in bytes.
using ProgressListener = std::function<void(std::int64_t)>;

/// Sets the task to `Success` or `ReadyToDownload` by what is on disk. A file that is too long, or too short
/// to be resumed, is deleted; the latter even when it is complete.
void PrepareFromDisk(DownloadFileTask& task);

/// Appends what the task's file still lacks. Blocks, and never raises.
DownloadResult DownloadOneFile(const DownloadFileTask& task, std::stop_token stop,
                               const ProgressListener& onProgress);

} // namespace Quarlow::FileSystem::Download
