/*
 * Turns the patch list of a check into requests for the download service, and keeps a count by
 * file path that picks each file's mirror. `Prepare` reads the result of `Check` and registers the
 * missing files, `Start` sends the answer back as ready to download, and `CalcRetryNums` compares
 * the answers of both to move the counts on. Once a further `Check` has accepted files,
 * `ClearVerified` takes them out of the service. The methods share the stored tasks, so each
 * relies on what an earlier one left there.
 */
#include "content/update/package_downloads.h"

#include "app/channel/tester/package_type_manager.h"
#include "base/ordered_set.h"
#include "content/update/download/download_service.h"
#include "core/log/log.h"

#include <algorithm>
#include <optional>

namespace Quarlow::FileSystem::Update {
namespace {

using Download::DownloadFileTask;
using Download::DownloadService;
using Status = Download::DownloadFileTaskStatus;

constexpr std::string_view kTag = "UpdateManager";

/// The bytes that each file had before an attempt, by its path: the first task of a path counts.
using SizesBefore = OrderedMap<std::string, std::int64_t>;

SizesBefore SizesOf(const DownloadFileTasks& tasks) {
    SizesBefore sizes;
    for (const DownloadFileTask& task : tasks) {
        sizes.TryAdd(task.fullPath, task.currentSize);
    }
    return sizes;
}

// A file that the earlier answer did not hold counts as having moved. The difference is taken
// without its sign, so a file that shrank by that much counts as well.
bool MadeProgress(const DownloadFileTask& attempt, const SizesBefore& before) {
    const std::int64_t* start = before.Find(attempt.fullPath);
    return !start || std::abs(attempt.currentSize - *start) >= Download::kLeastResumableSize;
}

} // namespace

Task<PatchList> PackageDownloads::Check(UpdateState& state) {
    return checkTask_ = state.CheckCachedResAsync();
}

Task<DownloadFileTasks> PackageDownloads::Prepare() {
    cachedForProgress_.clear();
    for (const DownloadPatchInfo& patch : checkTask_.Result()->list) {
        if (!patch.needDownload) {
            continue;
        }
        // A reference into the table, so the increment in the handler below is kept. With three
        // mirrors, counts of 0, 1, 2 and 3 pick mirrors 0, 1, 2 and 0 again.
        std::size_t& tries = fileRetryNums_[patch.LocalPath()];
        std::string url;
        try {
            url = PackageTypeManager::GetPackUpdatePath(patch.urls[tries % patch.urls.size()] + '/' +
                                                        patch.fileName);
        } catch (const FormatError& error) {
            // The tester's replacements refuse the address: this preparation fails, and the next takes the
            // next mirror.
            Log::LogErrorFormat(kTag, "NewDownloadPatchesTasks: {0}", error);
            ++tries;
            cachedForProgress_.clear();
            // Cancelled, so that `Start` passes this task on without asking the service, and
            // `CalcRetryNums` then returns at once and does not move the count a second time.
            const TaskSource<DownloadFileTasks> refused;
            refused.Cancel();
            return newDownloadTask_ = refused.GetTask();
        }
        cachedForProgress_.push_back({.url = std::move(url),
                                      .fullPath = patch.LocalPath(),
                                      .size = patch.size,
                                      .status = Status::Cancelled});
    }
    return newDownloadTask_ = DownloadService::SetDownloadTaskAsync(cachedForProgress_);
}

Task<DownloadFileTasks> PackageDownloads::Start() {
    if (!newDownloadTask_.IsSucceeded()) {
        return curDownloadTask_ = newDownloadTask_;
    }
    // A copy of the prepared answer, which has to keep its sizes because `CalcRetryNums` measures
    // progress from them.
    DownloadFileTasks requests = newDownloadTask_.Result();
    for (DownloadFileTask& request : requests) {
        request.status = Status::ReadyToDownload;
    }
    return curDownloadTask_ = DownloadService::SetDownloadTaskAsync(std::move(requests));
}

void PackageDownloads::CalcRetryNums() {
    if (!curDownloadTask_.IsSucceeded()) {
        return; // Nothing was asked for.
    }
    // Read once, and only when an attempt failed, as an update's answers may name many files.
    std::optional<SizesBefore> before;
    for (const DownloadFileTask& attempt : curDownloadTask_.Result()) {
        if (attempt.status == Status::Error && !before) {
            before = SizesOf(newDownloadTask_.Result());
        }
        // A file that failed without progress goes from count 0 to 1, so the next `Prepare` takes
        // its second mirror. `before` has a value here, since the attempt's `Error` filled it just
        // above. Tasks in other states keep their mirror.
        if (attempt.status == Status::Success ||
            (attempt.status == Status::Error && !MadeProgress(attempt, *before))) {
            ++fileRetryNums_[attempt.fullPath];
        }
    }
}

Task<DownloadFileTasks> PackageDownloads::ClearVerified() {
    DownloadFileTasks requests;
    const DownloadFileTasks tasks = newDownloadTask_ ? newDownloadTask_.Result() : DownloadFileTasks();
    // The empty request still goes to the service, so the caller gets a task to wait on in this
    // case too.
    if (tasks.empty()) {
        return DownloadService::SetDownloadTaskAsync(std::move(requests));
    }
    // Each list is passed once, whatever the number of files an update names.
    OrderedSet<std::string> verified;
    for (const DownloadPatchInfo& patch : checkTask_.Result()->list) {
        if (!patch.needDownload) {
            verified.Add(patch.LocalPath());
        }
    }
    OrderedSet<std::string> cleared;
    for (DownloadFileTask task : tasks) {
        if (verified.Contains(task.fullPath)) {
            // Without its count, the file starts at the first mirror again if a later check wants
            // it.
            fileRetryNums_.Remove(task.fullPath);
            cleared.Add(task.fullPath);
            task.status = Status::Clear;
            task.error = nullptr;
            requests.push_back(std::move(task));
        }
    }
    // The progress list loses the same files, so `AddProgress` no longer counts them in either
    // sum.
    std::erase_if(cachedForProgress_, [&](const auto& shown) { return cleared.Contains(shown.fullPath); });
    return DownloadService::SetDownloadTaskAsync(std::move(requests));
}

void PackageDownloads::AddProgress(std::int64_t& complete, std::int64_t& total) {
    DownloadService::GetDownloadProgress(cachedForProgress_);
    for (const DownloadFileTask& task : cachedForProgress_) {
        complete += task.currentSize;
        total += task.size;
    }
}

} // namespace Quarlow::FileSystem::Update
