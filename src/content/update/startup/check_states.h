#pragma once

#include "content/update/update_manager.h"
#include "content/update/update_stage.h"

// The first half of the start-up update: what is installed, and what the servers have.

namespace Quarlow::FileSystem::Update::State {

class MainResCheck final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    void CheckAsync();

    Task<bool> check_; ///< Empty between attempts.
};

class MainResUpdateMeta final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    void DownloadVersionMetaAndPathMetaAsync();

    Task<bool> fetch_; ///< Empty between attempts.
};

/// Is never left when the application is too old.
class AppUpdate final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    void DownloadAppUpdateMetaAsync();

    Task<std::shared_ptr<AppUpdateMeta>> fetch_; ///< Empty between attempts.
};

class SubResCheck final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    PackageTasks<bool> checks_;
};

class SubResUpdateMeta final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    void DownloadVersionMetaAndPathMetaAsync();

    PackageTasks<bool> fetches_; ///< A failed package is taken out, and only those are fetched again.
    bool fetching_ = false;
};

/// Examines the download cache of each package with a new version, optional ones included, and registers the
/// missing files with the download service.
class HasNewVersion final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override;
    void OnUpdate() override;

private:
    enum class Phase { Idle, Checking, Preparing };

    void CheckCaches();
    void NewDownloadTasks();

    Phase phase_ = Phase::Idle;
    PackageTasks<PatchList> checks_;
    PackageTasks<DownloadFileTasks> preparations_;
};

} // namespace Quarlow::FileSystem::Update::State
