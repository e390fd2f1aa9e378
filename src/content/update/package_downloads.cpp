#include "content/update/package_downloads.h"

#include "app/channel/tester/package_type_manager.h"
#include "content/update/download/download_service.h"
#include "core/log/log.h"

#include <algorithm>

namespace Quarlow::FileSystem::Update {
namespace {

using Download::DownloadFileTask;
using Download::DownloadService;
using Status = Download::DownloadFileTaskStatus;

constexpr std::string_view kTag = "UpdateManager";

bool MadeProgress(const DownloadFileTask& attempt, const DownloadFileTasks& before) {
    const auto start = std::ranges::find(before, attempt.fullPath, &DownloadFileTask::fullPath);
    return start == before.end() ||
           std::abs(attempt.currentSize - start->currentSize) >= Download::kLeastResumableSize;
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
    for (const DownloadFileTask& attempt : curDownloadTask_.Result()) {
        if (attempt.status == Status::Success ||
            (attempt.status == Status::Error && !MadeProgress(attempt, newDownloadTask_.Result()))) {
            ++fileRetryNums_[attempt.fullPath];
        }
    }
}

Task<DownloadFileTasks> PackageDownloads::ClearVerified() {
    DownloadFileTasks requests;
    for (DownloadFileTask task : newDownloadTask_ ? newDownloadTask_.Result() : DownloadFileTasks()) {
        const auto verifies = [&](const DownloadPatchInfo& patch) {
            return !patch.needDownload && patch.LocalPath() == task.fullPath;
        };
        if (std::ranges::any_of(checkTask_.Result()->list, verifies)) {
            fileRetryNums_.Remove(task.fullPath);
            std::erase_if(cachedForProgress_,
                          [&](const auto& shown) { return shown.fullPath == task.fullPath; });
            task.status = Status::Clear;
            task.error = nullptr;
            requests.push_back(std::move(task));
        }
    }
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
