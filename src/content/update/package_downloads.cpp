#include "content/update/package_downloads.h"

#include "app/channel/tester/package_type_manager.h"
#include "content/update/download/download_service.h"

#include <algorithm>

namespace Quarlow::FileSystem::Update {
namespace {

using Download::DownloadFileTask;
using Download::DownloadService;
using Status = Download::DownloadFileTaskStatus;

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
        if (patch.needDownload) {
            const std::string& mirror = patch.urls[fileRetryNums_[patch.LocalPath()] % patch.urls.size()];
            cachedForProgress_.push_back(
                {.url = PackageTypeManager::GetPackUpdatePath(mirror + '/' + patch.fileName),
                 .fullPath = patch.LocalPath(),
                 .size = patch.size,
                 .status = Status::Cancelled});
        }
    }
    return newDownloadTask_ = DownloadService::SetDownloadTaskAsync(cachedForProgress_);
}

Task<DownloadFileTasks> PackageDownloads::Start() {
    DownloadFileTasks requests = newDownloadTask_.Result();
    for (DownloadFileTask& request : requests) {
        request.status = Status::ReadyToDownload;
    }
    return curDownloadTask_ = DownloadService::SetDownloadTaskAsync(std::move(requests));
}

void PackageDownloads::CalcRetryNums() {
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
