/*
 * Runs the checking half of the start-up update as stages that start tasks and poll them in
 * `OnUpdate`. A stage sets a named parameter once its work is done; where a fetch or check can be
 * repeated, it posts a failure step with the method that starts it again. The stages share no
 * fields: what they learn, such as which packages are installed and what the servers offer, goes
 * into `UpdateManager`, where the later ones read it. `HasNewVersion` goes through two rounds of
 * tasks, first the cache checks and then the preparation of downloads.
 */
#include "content/update/startup/check_states.h"

#include "app/channel/event_analytics.h"

#include <algorithm>

namespace Quarlow::FileSystem::Update::State {
namespace {

using Step = UpdateManagerStep;

UpdateState& MainState() {
    return *UpdateManager::CreateMainUpdateState();
}

} // namespace

void MainResCheck::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("MainResCheck");
    CheckAsync();
}

void MainResCheck::CheckAsync() {
    // Obtained before the event fires, so the state of "main" exists by the time listeners run.
    UpdateState& main = MainState();
    UpdateManager::PostEvent(Step::CheckMainRes);
    check_ = main.CheckResAsync();
}

void MainResCheck::OnUpdate() {
    // After a fault the task stays empty until the retry starts a new check, so one fault is
    // reported once and not on every frame.
    if (!check_ || !check_.IsCompleted()) {
        return;
    }
    if (check_.IsCancelled()) {
        return; // The application is ending.
    }
    if (check_.IsFaulted()) {
        // A folder of "main" that cannot be used, say, tells nothing of what is installed: rather than start
        // without "main", the update waits on its error panel, which names the library's complaint, and a
        // retry checks again.
        std::exchange(check_, {}).Exception();
        UpdateManager::PostEvent(Step::DownloadMainUpdateMetaFail, ContinueWith(&MainResCheck::CheckAsync));
        return;
    }
    // False is an answer here and not a failure: it is stored, and the stage finishes either way.
    UpdateManager::SetMainUpdateStateCheck(check_.Result());
    SetTrue("MainResCheckFinish");
    UpdateManager::PostEventRefreshMainVersion();
}

void MainResUpdateMeta::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("MainResUpdateMeta");
    DownloadVersionMetaAndPathMetaAsync();
}

void MainResUpdateMeta::DownloadVersionMetaAndPathMetaAsync() {
    UpdateManager::PostEvent(Step::DownloadMainUpdateMeta);
    fetch_ = MainState().DownloadVersionMetaAndPathMetaAsync();
}

void MainResUpdateMeta::OnUpdate() {
    if (!fetch_ || !fetch_.IsCompleted()) {
        return;
    }
    // A false from `CheckNewVersion` is handled like a failed fetch, with the same event and the
    // same retry. It is asked only after the fetch has succeeded.
    if (ResultOrFailure(std::exchange(fetch_, {})) && MainState().CheckNewVersion()) {
        SetTrue("MainResUpdateMetaFinish");
        Machine().SetParmBool("hasSubRes", !UpdateManager::ServerSubResources().Empty());
    } else {
        UpdateManager::PostEvent(Step::DownloadMainUpdateMetaFail,
                                 ContinueWith(&MainResUpdateMeta::DownloadVersionMetaAndPathMetaAsync));
    }
}

void AppUpdate::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("AppUpdate");
    if (MainState().GetServerVersionMeta()) {
        DownloadAppUpdateMetaAsync();
    } else {
        SetTrue("AppUpdateFinish"); // "main" names no server to ask.
    }
}

void AppUpdate::DownloadAppUpdateMetaAsync() {
    UpdateManager::PostEvent(Step::DownloadAppUpdateMeta);
    fetch_ = UpdateManager::DownloadAppUpdateMetaAsync();
}

void AppUpdate::OnUpdate() {
    if (!fetch_ || !fetch_.IsCompleted()) {
        return;
    }
    // A fetch that ends without a record counts as failed and offers a retry. A newer application
    // version is announced without one, and the finish parameter stays unset.
    if (!ResultOrFailure(std::exchange(fetch_, {}))) {
        UpdateManager::PostEvent(Step::DownloadAppUpdateMetaFail,
                                 ContinueWith(&AppUpdate::DownloadAppUpdateMetaAsync));
    } else if (UpdateManager::HasNewAppVersion()) {
        UpdateManager::PostEvent(Step::HasNewAppVersion);
    } else {
        SetTrue("AppUpdateFinish");
    }
}

void SubResCheck::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("SubResCheck");
    UpdateManager::PostEvent(Step::CheckSubRes);
    // Fills the table that the loop below walks, so it has to come first.
    UpdateManager::CreateSubResUpdateStates();
    for (const auto& [package, state] : UpdateManager::SubUpdateStates()) {
        checks_.Add(package, state->CheckResAsync());
    }
}

void SubResCheck::OnUpdate() {
    if (!AllCompleted(checks_)) {
        return;
    }
    for (const auto& [package, check] : checks_) {
        // Unlike "main", a package whose check fails is not tried again. It is stored as false,
        // like one that is not installed, and start-up goes on.
        UpdateManager::SetUpdateStateCheck(package, ResultOrFailure(check));
    }
    SetTrue("SubResCheckFinish");
    UpdateManager::PostEventRefreshSubVersion();
}

void SubResUpdateMeta::OnEnter(const IState* from) {
    IState::OnEnter(from);
    EventAnalytics::ReportStep("SubResUpdateMeta");
    // The states need their addresses before the first fetch. A retry enters at the method below,
    // so they are set once for each entry into the stage.
    UpdateManager::SetSubResVersionUrls();
    DownloadVersionMetaAndPathMetaAsync();
}

void SubResUpdateMeta::DownloadVersionMetaAndPathMetaAsync() {
    UpdateManager::PostEvent(Step::DownloadSubUpdateMeta);
    for (const auto& [package, state] : UpdateManager::SubUpdateStates()) {
        if (!fetches_.Contains(package)) {
            fetches_.Add(package, state->DownloadVersionMetaAndPathMetaAsync());
        }
    }
    fetching_ = true;
}

void SubResUpdateMeta::OnUpdate() {
    // The flag is needed because the successful tasks stay in `fetches_` after a failure. Without
    // it they would look like a finished round, and the failure would be posted again on every
    // frame.
    if (!fetching_ || !AllCompleted(fetches_)) {
        return;
    }
    fetching_ = false;
    // If the second of three packages fails, it is taken out, 2 no longer equals 3, and the retry
    // fetches that package alone.
    for (const auto& [package, state] : UpdateManager::SubUpdateStates()) {
        if (!ResultOrFailure(fetches_.At(package)) || !state->CheckNewVersion()) {
            fetches_.Remove(package);
        }
    }
    if (fetches_.Size() == UpdateManager::SubUpdateStates().Size()) {
        SetTrue("SubResUpdateMetaFinish");
    } else {
        UpdateManager::PostEvent(Step::DownloadSubUpdateMetaFail,
                                 ContinueWith(&SubResUpdateMeta::DownloadVersionMetaAndPathMetaAsync));
    }
}

void HasNewVersion::OnEnter(const IState* from) {
    IState::OnEnter(from);
    CheckCaches();
}

void HasNewVersion::CheckCaches() {
    UpdateManager::PostEvent(Step::CheckNewVersion);
    // Required packages join the update here. An optional one with a new version is still checked
    // below, but this loop does not add it.
    for (const auto& [package, info] : UpdateManager::ServerSubResources()) {
        if (info.require) {
            UpdateManager::AddSubResToCheck(package);
        }
    }
    for (const auto& state : UpdateManager::StatesWithNewVersion()) {
        SetTrue("newVersion");
        // `Set` and not `Add`, because a retry comes through here with the entries of the last
        // round still in place.
        checks_.Set(state->ResName(), UpdateManager::CheckDownloadPatchesAsync(state->ResName()));
    }
    phase_ = Phase::Checking;
}

void HasNewVersion::OnUpdate() {
    if (phase_ == Phase::Checking && AllCompleted(checks_)) {
        if (AllSucceeded(checks_)) {
            // Moves the phase to `Preparing`, so the block below is already tested in this same
            // call.
            NewDownloadTasks();
        } else {
            phase_ = Phase::Idle;
            UpdateManager::PostEvent(Step::CheckDownloadPatchesError,
                                     ContinueWith(&HasNewVersion::CheckCaches));
        }
    }
    if (phase_ == Phase::Preparing && AllCompleted(preparations_)) {
        phase_ = Phase::Idle;
        // An empty task counts as prepared, but a cancelled one does not.
        if (std::ranges::all_of(preparations_, [](const auto& entry) {
                return !entry.second || entry.second.IsSucceeded();
            })) {
            SetTrue("HasNewVersionFinish");
        } else {
            // The retry goes back to the cache checks and then adds the same packages again, so
            // the old entries have to go.
            preparations_.Clear();
            UpdateManager::PostEvent(Step::CheckDownloadPatchesError,
                                     ContinueWith(&HasNewVersion::CheckCaches));
        }
    }
}

void HasNewVersion::NewDownloadTasks() {
    Machine().SetParmBool("needSelectAssets", UpdateManager::NeedSelectVoice());
    phase_ = Phase::Preparing;
    for (const std::string& package : checks_.Keys()) {
        preparations_.Add(package, UpdateManager::NewDownloadPatchesTasksAsync(package));
    }
}

} // namespace Quarlow::FileSystem::Update::State
