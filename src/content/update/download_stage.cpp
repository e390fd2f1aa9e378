/*
 * Drives a download attempt as a chain of phases, polled from the update call. Downloaded files
 * are verified, the download tasks are cleared, and the check results then decide between
 * finishing and another attempt. A failed download, or a check that finds files still needed,
 * first gets new tasks and is then reported with a retry that starts over. While the stage is
 * idle, updates do nothing.
 */
#include "content/update/download_stage.h"

namespace Quarlow::FileSystem::Update {
namespace {

using Step = UpdateManagerStep;

// The list is read only after success, and an empty list counts as arrived.
bool AllArrived(const Task<DownloadFileTasks>& download) {
    return download.IsSucceeded() &&
           std::ranges::all_of(download.Result(), [](const Download::DownloadFileTask& file) {
               return file.status == Download::DownloadFileTaskStatus::Success;
           });
}

} // namespace

void DownloadStage::OnUpdate() {
    // Each test sees the phase that the one before has left.
    if (phase_ == Phase::Downloading && AllCompleted(requests_)) {
        OnDownloaded();
    }
    if (phase_ == Phase::Verifying && AllCompleted(checks_)) {
        OnVerified();
    }
    if (phase_ == Phase::Clearing && AllCompleted(requests_)) {
        OnCleared();
    }
    if (phase_ == Phase::Preparing && AllCompleted(requests_)) {
        // Idle before the report, so that later updates do not repeat it while the retry is
        // pending.
        phase_ = Phase::Idle;
        Report(failure_, ContinueWith(&DownloadStage::ResumeDownload));
    }
}

void DownloadStage::ResumeDownload() {
    packages_ = PackagesToDownload();
    Request(Phase::Downloading, UpdateManager::DownloadPatchesAsync);
    Report(Step::DownloadPatches, nullptr);
}

void DownloadStage::OnDownloaded() {
    std::ranges::for_each(packages_, UpdateManager::CalcRetryNums);
    if (std::ranges::all_of(requests_.Values(), AllArrived)) {
        CheckDownload();
    } else {
        NewDownloadTasks(Step::DownloadPatchesFail);
    }
}

void DownloadStage::CheckDownload() {
    phase_ = Phase::Verifying;
    Report(Step::CheckDownloadPatches, nullptr);
    checks_.Clear();
    for (const std::string& package : packages_) {
        checks_.Add(package, UpdateManager::CheckDownloadPatchesAsync(package));
    }
}

void DownloadStage::OnVerified() {
    if (AllSucceeded(checks_)) {
        // The check results stay in `checks_` during this phase, because `OnCleared` reads them to
        // choose the way on.
        Request(Phase::Clearing, UpdateManager::ClearDownloadPatchesTasksAsync);
    } else {
        // Without a list there is nothing to download from: only the check itself can be tried again.
        phase_ = Phase::Idle;
        Report(Step::CheckDownloadPatchesError, ContinueWith(&DownloadStage::CheckDownload));
    }
}

void DownloadStage::OnCleared() {
    if (std::ranges::any_of(checks_.Values(), NeedsDownload, &Task<PatchList>::Result)) {
        NewDownloadTasks(Step::CheckDownloadPatchesError);
    } else {
        phase_ = Phase::Idle;
        Finish();
    }
}

void DownloadStage::NewDownloadTasks(Step failure) {
    failure_ = failure;
    // This covers the whole attempt: if one of two packages failed, both get new tasks. The retry
    // then asks `PackagesToDownload` afresh.
    Request(Phase::Preparing, UpdateManager::NewDownloadPatchesTasksAsync);
}

void DownloadStage::Request(Phase phase, Task<DownloadFileTasks> (*request)(const std::string&)) {
    phase_ = phase;
    requests_.Clear();
    for (const std::string& package : packages_) {
        requests_.Add(package, request(package));
    }
}

} // namespace Quarlow::FileSystem::Update
