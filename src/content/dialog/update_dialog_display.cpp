// The members of `UpdateDialog` that show the update's steps.

#include "content/dialog/download_progress.h"
#include "content/dialog/update_dialog.h"
#include "content/dialog/update_text.h"
#include "content/fs/mirv_fs.h"
#include "content/update/update_manager.h"
#include "core/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/text/text.h"

namespace Quarlow::G7::Update {
namespace {

using FileSystem::Update::UpdateManager;
using FileSystem::Update::UpdateManagerStep;
using enum UpdateManagerStep;

// The address of the text is a constant expression even though its strings are defined elsewhere,
// which lets the constant table below point at its members.
constexpr const IUpdateText& kText = UpdateLang::kText;

// Whether the update runs by itself or stands still until the player acts; `ShowStep` shows the
// loading effect for `Working`.
enum Activity : bool { Waiting, Working };

// The fixed part of a step's display. What needs figures, another panel or an answer is in the
// switch of `ShowStep`.
struct StepDisplay {
    UpdateManagerStep step;
    Activity activity;
    const std::string_view* tip = nullptr;   ///< Null where the tip tells the progress.
    const std::string_view* error = nullptr; ///< For the error panel, unless that tells a size.
};

// Rows are found by step, so their order is free. A step without a row, such as
// `SelectVoicePackage`, leaves the loading effect and the tip as they were.
constexpr StepDisplay kStepDisplays[] = {
    {CheckMainRes, Working, &kText.Tips_CheckMainRes},
    {DownloadMainUpdateMeta, Working, &kText.Tips_DownloadMainUpdateMeta},
    {DownloadMainUpdateMetaFail, Waiting, &kText.Tips_DownloadMainUpdateMetaError,
     &kText.Confirm_DownloadMainUpdateMetaErrorInfo},
    {DownloadAppUpdateMeta, Working, &kText.Tips_CheckAppUpdate},
    {DownloadAppUpdateMetaFail, Waiting, &kText.Tips_CheckAppUpdateError,
     &kText.Confirm_CheckAppUpdateErrorInfo},
    {HasNewAppVersion, Waiting, &kText.Tips_HasNewAppVersion},
    {CheckSubRes, Working, &kText.Tips_CheckSubRes},
    {DownloadSubUpdateMeta, Working, &kText.Tips_DownloadSubResUpdateMeta},
    {DownloadSubUpdateMetaFail, Waiting, &kText.Tips_DownloadSubResUpdateMetaError,
     &kText.Confirm_DownloadSubResUpdateMetaErrorInfo},
    {CheckNewVersion, Working, &kText.Tips_CheckNewResVersion},
    {HasNewVersion, Waiting, &kText.Tips_HasNewVersion},
    {DownloadPatches, Working},
    {DownloadPatchesFail, Waiting, &kText.Tips_DownloadingPatchesError},
    {CheckDownloadPatches, Working, &kText.Tips_CheckCachedRes},
    {CheckDownloadPatchesError, Waiting, &kText.Tips_CheckCachedResError},
    {Merge, Working},
    {MergeFail, Waiting, &kText.Tips_MergePatchesError, &kText.Confirm_MergePatchesErrorInfo},
    {Clean, Working, &kText.Tips_WillEnterGame},
};

// Asks the manager anew on each call, so a caller that needs several figures from one moment keeps
// the result, as `ShowDownloadProgress` does.
DownloadProgress OverallProgress() {
    DownloadProgress progress;
    UpdateManager::GetAllDownloadProgress(progress.complete, progress.total);
    return progress;
}

/// The first size decides the unit of all.
std::string FormatSizes(std::string_view formatKB, std::string_view formatMB, std::int64_t first,
                        auto... others) {
    // A first size of 30 MB puts a second size of 1 MB in MB too. The comparison is strict, so
    // exactly 20 MB still reads as 20480 KB.
    return first > UpdateDialog::kDownloadSizeBorder
               ? Format(formatMB, InMegabytes(first), InMegabytes(others)...)
               : Format(formatKB, InKilobytes(first), InKilobytes(others)...);
}

std::string MainVersion() {
    const auto state = UpdateManager::GetMainUpdateState();
    // Without a state for the main package there is no version to ask for, so the label gets a
    // zero version.
    return state ? state->GetCurrentVersionString() : "0.0.0";
}

} // namespace

// Draws a step in two passes: the table gives the loading effect and fixed texts, then the switch
// does the rest. `AskLeaveToDownload` and `ConfirmDefaultChoices` may call `UpdateManager::Next`
// from inside the switch, so work added after it could run when the update has already moved on.
void UpdateDialog::ShowStep(Step step) {
    const auto* display = std::ranges::find(kStepDisplays, step, &StepDisplay::step);
    if (display != std::end(kStepDisplays)) {
        loadingEffect_->SetActive(display->activity == Working);
        if (display->tip) {
            updateTips_->SetText(std::string(*display->tip));
        }
        if (display->error) {
            ShowError(std::string(*display->error));
        }
    }

    switch (step) {
    case HasNewAppVersion:
        forceUpdate_->SetActive(true);
        return forceUpdateTips_->SetText(std::string(kText.Confirm_HasNewAppVersion));
    case HasNewVersion:
        return AskLeaveToDownload();
    case SelectVoicePackage:
        return ConfirmDefaultChoices();
    case DownloadPatches:
        return ShowDownloadProgress();
    case DownloadPatchesFail:
        return ShowError(FormatSizes(kText.Confirm_DownloadingPatchesRetry_KB,
                                     kText.Confirm_DownloadingPatchesRetry_MB,
                                     OverallProgress().Remaining()));
    case CheckDownloadPatchesError:
        // `OnFrame` does not redraw this step, so the bar is set here to match the size in the
        // message.
        uiProgressBarImage_->SetFillAmount(OverallProgress().Share());
        return ShowError(FormatSizes(kText.Confirm_CheckCachedResErrorRetry_KB,
                                     kText.Confirm_CheckCachedResErrorRetry_MB,
                                     OverallProgress().Remaining()));
    case Merge:
        return ShowMergeProgress();
    case Clean:
        return ShowCompletion();
    default:
        return;
    }
}

// Puts the file library's first failure, if there is one, on a line below the step's own text.
// Showing it does not clear it; the retry button does, through `GoOnAndHide`, before the update
// goes on.
void UpdateDialog::ShowError(std::string text) {
    // What the file library could not do, such as use a folder, is the player's to mend, or to report.
    if (const std::string failure = FileSystem::MirvFS::FirstFailure(); !failure.empty()) {
        text += '\n' + failure;
    }
    downloadError_->SetActive(true);
    downloadErrorTips_->SetText(std::move(text));
}

void UpdateDialog::AskLeaveToDownload() {
    const std::int64_t remaining = OverallProgress().Remaining();
    // A download of up to 20 MB, that size included, goes ahead without asking. The panel
    // therefore appears just for larger sizes and needs no text in KB.
    if (remaining <= kDownloadSizeBorder) {
        UpdateManager::Next();
        return;
    }
    downloadInfo_->SetActive(true);
    downloadInfoTips_->SetText(Format(kText.Confirm_PatchDownloadTips_MB, InMegabytes(remaining)));
}

void UpdateDialog::ShowDownloadProgress() {
    const DownloadProgress progress = OverallProgress();
    uiProgressBar_->SetActive(true);
    uiProgressBarImage_->SetFillAmount(progress.Share());
    // The total goes first because it fixes the unit. With a total of 30 MB the line reads in MB
    // from the first byte, and does not change units when the finished part passes 20 MB.
    updateTips_->SetText(FormatSizes(kText.Tips_DownloadingPatches_KB, kText.Tips_DownloadingPatches_MB,
                                     progress.total, progress.complete));
}

void UpdateDialog::ShowMergeProgress() {
    int current = 0;
    int total = 0;
    UpdateManager::GetMergeProgress(current, total);
    uiProgressBar_->SetActive(true);
    // A zero total gives an empty bar, and below it the text without figures, whereas
    // `DownloadProgress::Share` would count it as done. With 3 of 12 patches merged the bar stands
    // at 0.25.
    uiProgressBarImage_->SetFillAmount(total == 0 ? 0
                                                  : static_cast<float>(current) / static_cast<float>(total));
    updateTips_->SetText(
        Format(total == 0 ? kText.Tips_MergePatches : kText.Tips_MergePatchesInfo, total, current));
}

// Fills the bar but does not activate it, so it stays hidden if no download or merge was shown.
// The versions are read again because a merge can change them.
void UpdateDialog::ShowCompletion() {
    uiProgressBarImage_->SetFillAmount(1);
    if (UpdateManager::GetMainUpdateStateCheck()) {
        ShowMainVersion();
        ShowSubVersions();
    }
}

// Serves the manager's event and the catching up in `OnStart`. `ShowCompletion` calls
// `ShowMainVersion` instead and so adds no log entry.
void UpdateDialog::RefreshMainVersion() {
    ShowMainVersion();
    Log::LogInfoFormat("Quarlow.G7.Update.UpdateDialog",
                       "UpdateManager_eventRefreshMainVersion： currentVersion = {0}", MainVersion());
}

void UpdateDialog::ShowMainVersion() {
    mainVersion_->SetText(Format(kText.MainVersionText, MainVersion()));
}

// Builds the whole text anew each time, so a package that no longer passes the check drops out.
// Each line ends in a line break, the last one too, and with no package to list the label becomes
// empty.
void UpdateDialog::ShowSubVersions() {
    std::string lines;
    for (const auto& [package, state] : UpdateManager::SubUpdateStates()) {
        if (UpdateManager::GetUpdateStateCheck(package)) {
            lines += Format(kText.SubVersionText, package, state->GetCurrentVersionString()) + '\n';
        }
    }
    subVersion_->SetText(std::move(lines));
}

} // namespace Quarlow::G7::Update
