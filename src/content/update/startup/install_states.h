#pragma once

#include "content/update/download_stage.h"

// The second half of the start-up update: choosing, downloading, merging and mounting.

namespace Quarlow::FileSystem::Update::State {

class SelectVoicePackage final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;

private:
    void SelectedVoice();
};

/// Waits for the player's leave before it downloads anything.
class DownloadPatch final : public DownloadStage {
public:
    using DownloadStage::DownloadStage;

    void OnEnter(const IState* from) override;

private:
    std::vector<std::string> PackagesToDownload() const override;
    void Report(UpdateManagerStep step, Continuation retry) override;
};

class MergePatch final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    void Merge();

    std::optional<PackageTasks<bool>> merges_; ///< Absent between attempts.
};

class Clean final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    void CleanAndMount(const std::string& package);

    PackageTasks<bool> mounts_;
};

} // namespace Quarlow::FileSystem::Update::State
