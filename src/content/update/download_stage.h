#pragma once

#include "content/update/update_manager.h"
#include "content/update/update_stage.h"

namespace Quarlow::FileSystem::Update {

/// What the download states of both machines share: download, verify, and after a failure prepare the next
/// attempt before reporting it. Sets "DownloadPatchFinish" when every file is verified.
class DownloadStage : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnUpdate() override;

protected:
    /// Those whose last cache check found files missing.
    virtual std::vector<std::string> PackagesToDownload() const = 0;
    /// One of `DownloadPatches`, `CheckDownloadPatches` and, with a retry, their two failures.
    virtual void Report(UpdateManagerStep step, Continuation retry) = 0;

    void ResumeDownload();
    void Finish() { SetTrue("DownloadPatchFinish"); }

private:
    enum class Phase { Idle, Downloading, Verifying, Clearing, Preparing };

    void OnDownloaded();
    void CheckDownload();
    void OnVerified();
    void OnCleared();
    void NewDownloadTasks(UpdateManagerStep failure);
    /// Enters a phase that waits for the download service.
    void Request(Phase phase, Task<DownloadFileTasks> (*request)(const std::string&));

    Phase phase_ = Phase::Idle;
    std::vector<std::string> packages_; ///< Of this attempt.
    PackageTasks<DownloadFileTasks> requests_;
    PackageTasks<PatchList> checks_;
    UpdateManagerStep failure_ = UpdateManagerStep::None; ///< Reported at the end of `Preparing`.
};

} // namespace Quarlow::FileSystem::Update
