/*
 * Runs the life of the update screen. `OnWake` wires the buttons and the update's events and
 * creates the state machine, which `OnFrame` steps until it ends. Events, and `OnFrame` during
 * long steps, lead to `ShowStep`; taps lead to `UpdateManager` or to a choice of packages. Each
 * subscription leaves its own undo function in `unsubscribers_`, and `OnDestroy` runs them.
 */
#include "content/dialog/update_dialog.h"

#include "base/random.h"
#include "content/fs/mirv_fs.h"
#include "content/update/startup/update_fsm.h"
#include "content/update/update_manager.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/text/text.h"
#include "ui/events/event_trigger_helper.h"

namespace Quarlow::G7::Update {
namespace {

using FileSystem::Update::UpdateFSM;
using FileSystem::Update::UpdateManager;

/// The panel stays if the update cannot go on.
auto GoOnAndHide(Ref<SceneObject> panel) {
    return [panel](UpdateDialog&) {
        FileSystem::MirvFS::ForgetFailure(); // A retry tells its own.
        // Comes before the hiding, so that an exception from here leaves the panel up for another
        // tap.
        UpdateManager::Next();
        panel->SetActive(false);
    };
}

} // namespace

// The quoted names tie saved data to the members and need not match them, as `voicePakageSize` and
// `voicePackageSize_` show. A member can be renamed freely, but a changed string no longer finds
// its saved value.
Description<UpdateDialog> UpdateDialog::Describe() {
    return Engine::Declare<UpdateDialog, Component>("Quarlow.G7.Update.UpdateDialog")
        .Field("backgroundImage", &UpdateDialog::backgroundImage_)
        .Field("uiProgressBar", &UpdateDialog::uiProgressBar_)
        .Field("uiProgressBarImage", &UpdateDialog::uiProgressBarImage_)
        .Field("loadingEffect", &UpdateDialog::loadingEffect_)
        .Field("updateTips", &UpdateDialog::updateTips_)
        .Field("mainVersion", &UpdateDialog::mainVersion_)
        .Field("subVersion", &UpdateDialog::subVersion_)
        .Field("downloadError", &UpdateDialog::downloadError_)
        .Field("downloadErrorTips", &UpdateDialog::downloadErrorTips_)
        .Field("downloadErrorRetryBtn", &UpdateDialog::downloadErrorRetryBtn_)
        .Field("downloadInfo", &UpdateDialog::downloadInfo_)
        .Field("downloadInfoTips", &UpdateDialog::downloadInfoTips_)
        .Field("downloadInfoConfirmBtn", &UpdateDialog::downloadInfoConfirmBtn_)
        .Field("forceUpdate", &UpdateDialog::forceUpdate_)
        .Field("forceUpdateTips", &UpdateDialog::forceUpdateTips_)
        .Field("forceUpdateConfirmBtn", &UpdateDialog::forceUpdateConfirmBtn_)
        .Field("downloadBreak", &UpdateDialog::downloadBreak_)
        .Field("downloadBreakConfirmBtn", &UpdateDialog::downloadBreakConfirmBtn_)
        .Field("voice", &UpdateDialog::voice_)
        .Field("voice_zh_Hans", &UpdateDialog::voiceChinese_)
        .Field("voice_ja_JP", &UpdateDialog::voiceJapanese_)
        .Field("characterDisplaylive2D", &UpdateDialog::characterDisplay_)
        .Field("voicePakageSize", &UpdateDialog::voicePackageSize_)
        .Field("voiceConfirmBtn", &UpdateDialog::voiceConfirmBtn_);
}

void UpdateDialog::OnWake() {
    Owner().GetComponent<Engine::Canvas>()->SetSortingLayerName("UI_Default");
    ListenToButtons();
    updateFSM_ = FSM::FSM::CreateFSM<UpdateFSM>();
    ListenToUpdate();
    // Clears whatever state the scene was saved with; `ShowStep` later turns on what a step needs.
    for (const Ref<SceneObject> part : {loadingEffect_, uiProgressBar_, downloadError_, downloadInfo_,
                                        forceUpdate_, voice_, downloadBreak_}) {
        part->SetActive(false);
    }
    for (const Ref<Engine::TextGraphic> label : {mainVersion_, subVersion_, updateTips_}) {
        label->SetText("");
    }
    PickBackground();
}

/// Catches up with whatever was announced before the dialog listened.
void UpdateDialog::OnStart() {
    // Any lower step is raised to `CheckMainRes`, so the screen has a tip from the start. This and
    // the comparisons below rely on the order of the enumerators, so a new step must be placed in
    // the enum with care.
    const Step step = std::max(UpdateManager::Step(), Step::CheckMainRes);
    if (step > Step::CheckMainRes) {
        RefreshMainVersion();
    }
    if (step > Step::CheckSubRes) {
        ShowSubVersions();
    }
    ShowStep(step);
}

void UpdateDialog::OnFrame() {
    if (updateFSM_) {
        updateFSM_->Update();
        if (updateFSM_->Terminated()) {
            // Clearing the pointer first makes this block run once. The machine is also destroyed
            // before the finish handler starts whatever comes next.
            updateFSM_ = nullptr;
            FSM::FSM::DestroyFSM<UpdateFSM>();
            // The local copy keeps the function alive while it runs, even if the handler binds
            // another one.
            if (const FinishDownLoadEventHandler finish = finishEvent_) {
                finish();
            }
        }
    }
    // These two steps show figures that move while the step stays the same, so they are drawn
    // again each frame.
    if (const Step step = UpdateManager::Step(); step == Step::DownloadPatches || step == Step::Merge) {
        ShowStep(step);
    }
}

void UpdateDialog::OnDestroy() {
    // The exchange empties the member before the walk, so a second call finds nothing to undo and
    // the list being walked cannot change.
    for (const auto& unsubscribe : std::exchange(unsubscribers_, {})) {
        unsubscribe();
    }
}

// `FrontEnd` picks the pointer event. Removal needs the same button together with the handle from
// `Add`, so the undo function keeps both. The callback uses `self` directly, which relies on
// `OnDestroy` removing the listener before the dialog is gone.
template <class FrontEnd>
void UpdateDialog::Listen(Ref<SceneObject> button, Action action) {
    const int handle =
        FrontEnd::Add(button, [self = Ref(this), action](const auto&, const auto&) { action(*self); });
    unsubscribers_.push_back([button, handle] { FrontEnd::Remove(button, handle); });
}

void UpdateDialog::Listen(FileSystem::Update::UpdateEvent& event, Action action) {
    const int handle = event.Subscribe([self = Ref(this), action] { action(*self); });
    // The event is held by reference and must therefore live until `OnDestroy` has run.
    unsubscribers_.push_back([&event, handle] { event.Unsubscribe(handle); });
}

void UpdateDialog::ListenToButtons() {
    using Click = UI::EventTriggerHelper::PointerClick;
    using Cancel = UI::EventTriggerHelper::PointerCancel;

    Listen<Click>(downloadErrorRetryBtn_, GoOnAndHide(downloadError_));
    Listen<Click>(downloadInfoConfirmBtn_, GoOnAndHide(downloadInfo_));
    // Unlike the buttons made with `GoOnAndHide`, this one neither calls `Next` nor hides its
    // panel, so it can be tapped again.
    Listen<Click>(forceUpdateConfirmBtn_, [](UpdateDialog&) { UpdateManager::ExecuteAppUpdate(); });
    Listen<Click>(voiceChinese_, [](UpdateDialog& self) { self.SelectVoice(/*japanese=*/false); });
    Listen<Click>(voiceJapanese_, [](UpdateDialog& self) { self.SelectVoice(/*japanese=*/true); });
    Listen<Click>(characterDisplay_, &UpdateDialog::SelectCharacterDisplay);
    Listen<Click>(voiceConfirmBtn_, &UpdateDialog::ConfirmChoices);
    Listen<Cancel>(downloadBreakConfirmBtn_, GoOnAndHide(downloadBreak_));
}

void UpdateDialog::ListenToUpdate() {
    Listen(UpdateManager::eventRefreshMainVersion, &UpdateDialog::RefreshMainVersion);
    Listen(UpdateManager::eventRefreshSubVersion, &UpdateDialog::ShowSubVersions);
    // Walking the enum covers a newly added step without a change here. Each listener captures its
    // own step, so `ShowStep` draws the step announced and does not ask the manager for the
    // current one.
    for (const EnumEntry& entry : EnumEntries<Step>()) {
        if (const auto step = static_cast<Step>(entry.value); step != Step::None) {
            Listen(UpdateManager::EventOf(step), [step](UpdateDialog& self) { self.ShowStep(step); });
        }
    }
}

void UpdateDialog::PickBackground() {
    const auto sprites = Engine::Resources::LoadAll("BackgroundImages", Engine::TypeOf<Engine::Sprite>());
    // Without sprites the background saved in the scene stays.
    if (!sprites.empty()) {
        const int index = Random(Engine::Application::NextSeed()).Next(static_cast<int>(sprites.size()));
        backgroundImage_->sprite = sprites[index].As<Engine::Sprite>();
    }
}

} // namespace Quarlow::G7::Update
