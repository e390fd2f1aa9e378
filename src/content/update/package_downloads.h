#pragma once

#include "base/ordered_map.h"
#include "content/update/download/download_file_task.h"
#include "content/update/update_state.h"

namespace Quarlow::FileSystem::Update {

using Download::DownloadFileTasks;

/// The patch files of one package on their way through the download service: which mirror each comes from,
/// and how far they are. Each call needs the task of the one above it to have completed.
class PackageDownloads {
public:
    Task<PatchList> Check(UpdateState& state);
    /// Registers the files that the check found missing, without starting them.
    Task<DownloadFileTasks> Prepare();
    Task<DownloadFileTasks> Start();
    /// Moves each file on to its next mirror, unless it failed only after making progress. A file that has
    /// arrived moves on too, in case the verification refuses it.
    void CalcRetryNums();

    /// Forgets the prepared files that the last check accepted.
    Task<DownloadFileTasks> ClearVerified();

    /// Adds to both sums, in bytes.
    void AddProgress(std::int64_t& complete, std::int64_t& total);

private:
    Task<PatchList> checkTask_;
    Task<DownloadFileTasks> newDownloadTask_;
    Task<DownloadFileTasks> curDownloadTask_;
    DownloadFileTasks cachedForProgress_;
    OrderedMap<std::string, std::size_t> fileRetryNums_; ///< By path. Selects the mirror.
};

} // namespace Quarlow::FileSystem::Update
