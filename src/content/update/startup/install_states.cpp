/*
 * Carries out the second half of the start-up update: the choice of voice packages, the download,
 * the merge, and the final cleaning and mounting. The stages get their packages from
 * `UpdateManager`, where having a new version and being in the update are separate questions, and
 * they signal their end through named parameters. Waiting is done by polling tasks, or by posting
 * a step with a continuation that carries the stage on when it is run.
 */
#include "content/update/startup/install_states.h"

#include "app/channel/event_analytics.h"
#include "content/fs/const_value.h"
#include "content/fs/mirv_fs.h"
#include "core/log/log.h"

namespace Quarlow::FileSystem::Update::State {

using Step = UpdateManagerStep;

void SelectVoicePackage::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("SelectVoicePackage");
    // Nothing here polls for the choice, so the stage stays until this continuation runs.
    UpdateManager::PostEvent(Step::SelectVoicePackage, ContinueWith(&SelectVoicePackage::SelectedVoice));
}

void SelectVoicePackage::SelectedVoice() {
    SetTrue("SelectVoicePackageFinish");
    // "main" counts as soon as it has a new version, but another package only if it is in the
    // update. One match settles the flag, so the search stops there.
    for (const auto& state : UpdateManager::StatesWithNewVersion()) {
        if (state == UpdateManager::GetMainUpdateState()) {
            SetTrue("newVersion");
            return;
        }
        if (UpdateManager::IsInUpdate(state->ResName())) {
            SetTrue("newVersion");
            UpdateManager::PostEventRefreshSubVersion();
            return;
        }
    }
}

void DownloadPatch::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("DownloadPatch");
    // With nothing to fetch, as when the cache already holds the files, the stage ends without
    // announcing a download.
    if (PackagesToDownload().empty()) {
        Finish();
    } else {
        UpdateManager::PostEvent(Step::HasNewVersion, ContinueWith(&DownloadPatch::ResumeDownload));
    }
}

std::vector<std::string> DownloadPatch::PackagesToDownload() const {
    std::vector<std::string> packages;
    for (const auto& state : UpdateManager::StatesWithNewVersion()) {
        // Optional packages had their caches examined too, so a new version alone does not mean
        // that the package was chosen.
        if (UpdateManager::IsInUpdate(state->ResName()) && NeedsDownload(state->GetDownloadPatchList())) {
            packages.push_back(state->ResName());
        }
    }
    return packages;
}

void DownloadPatch::Report(Step step, Continuation retry) {
    UpdateManager::PostEvent(step, std::move(retry));
}

void MergePatch::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("MergePatch");
    Merge();
}

void MergePatch::Merge() {
    UpdateManager::PostEvent(Step::Merge);
    merges_ = UpdateManager::Merge();
}

void MergePatch::OnUpdate() {
    if (!merges_ || !AllCompleted(*merges_)) {
        return;
    }
    // Taken out of the field before anything is posted, so a retry that a listener runs at once
    // can store its new merges there.
    const PackageTasks<bool> merges = *std::exchange(merges_, std::nullopt);
    if (AllSucceeded(merges)) {
        SetTrue("MergePatchFinish");
        return;
    }
    // The log names the packages that failed, while the retry calls `UpdateManager::Merge` again
    // as a whole.
    for (const auto& [package, merge] : merges) {
        if (!ResultOrFailure(merge)) {
            Log::LogErrorFormat("MergePatch", "OnUpdate: Merge {0} failed!", package);
        }
    }
    UpdateManager::PostEvent(Step::MergeFail, ContinueWith(&MergePatch::Merge));
}

void Clean::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("ExitUpdate");
    // First, so that listeners can still read the packages' versions.
    UpdateManager::PostEvent(Step::Clean);
    CleanAndMount(ConstValue::kResName_Main);
    for (const std::string& package : UpdateManager::UpdateStateChecks().Keys()) {
        CleanAndMount(package);
    }
}

void Clean::CleanAndMount(const std::string& package) {
    // A package that was left out of the update is neither cleaned nor mounted here. For the
    // others, the cleaning call comes before the mount is started.
    if (UpdateManager::IsInUpdate(package)) {
        UpdateManager::Clean(package);
        mounts_.Add(package, MirvFS::CreateResOverLayFileSystem(package));
    }
}

void Clean::OnUpdate() {
    if (AllCompleted(mounts_)) {
        SetTrue("CleanFinish");
    }
}

} // namespace Quarlow::FileSystem::Update::State
