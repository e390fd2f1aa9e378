/*
 * Updates one package in the running game through three states: download its patches, merge them,
 * then clean up and mount the result. Each state starts its work on entry, is polled by updates
 * and sets a named flag when done, and the machine's graph moves on by these flags. Progress and
 * failures are posted as events for the package, and the failures of the download and the merge
 * carry a continuation with which the step can be tried again.
 */
#include "content/update/in_game/update_fsm_game.h"

#include "content/fs/mirv_fs.h"
#include "content/update/download_stage.h"
#include "content/update/in_game/update_manager_game.h"

namespace Quarlow::FileSystem::Update {
namespace {

using Step = UpdateManagerGameStep;

// The cast is unchecked, so the states below may be added only to an `UpdateFSMGame`.
const std::string& PackageOf(const FSM::FSM& machine) {
    return static_cast<const UpdateFSMGame&>(machine).ResName();
}

} // namespace

namespace StateGame {
namespace {

class DownloadPatch final : public DownloadStage {
public:
    using DownloadStage::DownloadStage;

    void OnEnter(const IState* from) override {
        IState::OnEnter(from);
        // A package without a new version has no patch list.
        if (NeedsDownload(
                UpdateManager::SubUpdateStates().At(PackageOf(Machine()))->GetDownloadPatchList())) {
            ResumeDownload();
        } else {
            Finish();
        }
    }

private:
    // The machine serves a single package, so a retry names the same one without looking at its
    // patch list again.
    std::vector<std::string> PackagesToDownload() const override { return {PackageOf(Machine())}; }

    // The step is converted by name, not by number: renaming it in one enumeration alone would
    // leave `value()` without a result to give.
    void Report(UpdateManagerStep step, Continuation retry) override {
        // The two enumerations share these steps' names.
        UpdateManagerGame::PostEvent(PackageOf(Machine()), EnumFromName<Step>(EnumName(step)).value(),
                                     std::move(retry));
    }
};

class MergePatch final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override {
        IState::OnEnter(from);
        Merge();
    }

    void OnUpdate() override {
        // After a failure the task stays empty until the retry calls `Merge`, so updates in
        // between return here and the failure is posted once.
        if (!merge_ || !merge_.IsCompleted()) {
            return;
        }
        // The member is emptied before the outcome is handled, which leaves it free for the task
        // of the next attempt.
        if (ResultOrFailure(std::exchange(merge_, {}))) {
            SetTrue("MergePatchFinish");
        } else {
            UpdateManagerGame::PostEvent(PackageOf(Machine()), Step::MergeFail,
                                         ContinueWith(&MergePatch::Merge));
        }
    }

private:
    void Merge() {
        merge_ = UpdateManagerGame::Merge(PackageOf(Machine()));
        UpdateManagerGame::PostEvent(PackageOf(Machine()), Step::Merge);
    }

    Task<bool> merge_; ///< Empty between attempts.
};

class Clean final : public UpdateStage {
public:
    using UpdateStage::UpdateStage;

    void OnEnter(const IState* from) override {
        IState::OnEnter(from);
        const std::string& package = PackageOf(Machine());
        // The mount is refused in any other step.
        UpdateManagerGame::PostEvent(package, Step::Clean);
        UpdateManager::Clean(package);
        mount_ = MirvFS::CreateResOverLayFileSystem(package);
    }

    void OnUpdate() override {
        // The mount runs on after `OnEnter` returns, and the flag that ends the machine waits for
        // its completion.
        if (mount_ && mount_.IsCompleted()) {
            SetTrue("CleanFinish");
        }
    }

private:
    Task<bool> mount_;
};

} // namespace
} // namespace StateGame

UpdateFSMGame::UpdateFSMGame(std::string resName) : resName_(std::move(resName)) {
    using namespace StateGame;
    using enum Quarlow::FSM::Operator;

    AddState<DownloadPatch>(true);
    AddState<MergePatch>();
    AddState<Clean>();

    // Each name must match the string that a state passes to `SetTrue` and the condition below.
    // The first is set in `DownloadStage::Finish`.
    InitParm("DownloadPatchFinish", false);
    InitParm("MergePatchFinish", false);
    InitParm("CleanFinish", false);

    AddGraph<DownloadPatch, MergePatch>().AddCondition("DownloadPatchFinish", EQ, true);
    AddGraph<MergePatch, Clean>().AddCondition("MergePatchFinish", EQ, true);
    AddStopGraph<Clean>().AddCondition("CleanFinish", EQ, true);
}

} // namespace Quarlow::FileSystem::Update
