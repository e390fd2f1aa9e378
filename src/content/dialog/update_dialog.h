#pragma once

#include "content/update/update_manager_step.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class TextGraphic;
class UIImage;
} // namespace Engine

namespace Quarlow::FileSystem::Update {
class UpdateEvent;
class UpdateFSM;
} // namespace Quarlow::FileSystem::Update

namespace Quarlow::G7::Update {

/// The screen of the start-up update. It owns the update's machine and steps it, shows each step, and turns
/// the player's taps into the way on. Once the machine has ended it shows the last step until it is
/// destroyed. Its object needs a canvas, and every saved field must be set.
class UpdateDialog : public Component {
public:
    using FinishDownLoadEventHandler = std::function<void()>;

    /// Bytes. A larger download needs the player's leave, and larger sizes are shown in MB.
    static constexpr std::int64_t kDownloadSizeBorder = 20 * 1024 * 1024;

    static Description<UpdateDialog> Describe();

    /// Called once, when the packages are up to date and mounted.
    void BindFinishEvent(FinishDownLoadEventHandler handler) { finishEvent_ = std::move(handler); }

private:
    using Step = FileSystem::Update::UpdateManagerStep;
    using Action = std::function<void(UpdateDialog&)>;
    struct Choice;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ListenToButtons();
    void ListenToUpdate();
    template <class FrontEnd>
    void Listen(Ref<SceneObject> button, Action action);
    void Listen(FileSystem::Update::UpdateEvent& event, Action action);
    void PickBackground();

    // update_dialog_display.cpp
    void ShowStep(Step step);
    void ShowError(std::string text);
    void AskLeaveToDownload();
    void ShowDownloadProgress();
    void ShowMergeProgress();
    void ShowCompletion();
    void RefreshMainVersion();
    void ShowMainVersion();
    void ShowSubVersions();

    // update_dialog_choices.cpp
    static std::span<const Choice> Choices();
    void SelectVoice(bool japanese);
    void SelectCharacterDisplay();
    void CheckTotalUpdateProgress();
    void ConfirmChoices();
    void ConfirmDefaultChoices();

    Ref<Engine::UIImage> backgroundImage_;
    Ref<SceneObject> uiProgressBar_;
    Ref<Engine::UIImage> uiProgressBarImage_;
    Ref<SceneObject> loadingEffect_; ///< Hidden while the update waits for the player.
    Ref<Engine::TextGraphic> updateTips_;
    Ref<Engine::TextGraphic> mainVersion_;
    Ref<Engine::TextGraphic> subVersion_;

    Ref<SceneObject> downloadError_;
    Ref<Engine::TextGraphic> downloadErrorTips_;
    Ref<SceneObject> downloadErrorRetryBtn_;

    Ref<SceneObject> downloadInfo_;
    Ref<Engine::TextGraphic> downloadInfoTips_;
    Ref<SceneObject> downloadInfoConfirmBtn_;

    Ref<SceneObject> forceUpdate_;
    Ref<Engine::TextGraphic> forceUpdateTips_;
    Ref<SceneObject> forceUpdateConfirmBtn_;

    /// No step shows the last two panels, but their buttons work.
    Ref<SceneObject> downloadBreak_;
    Ref<SceneObject> downloadBreakConfirmBtn_;

    Ref<SceneObject> voice_;
    Ref<SceneObject> voiceChinese_; ///< This and the next two carry a `GroupButton`.
    Ref<SceneObject> voiceJapanese_;
    Ref<SceneObject> characterDisplay_;
    Ref<Engine::TextGraphic> voicePackageSize_;
    Ref<SceneObject> voiceConfirmBtn_;

    std::shared_ptr<FileSystem::Update::UpdateFSM> updateFSM_; ///< Null once it has ended.
    FinishDownLoadEventHandler finishEvent_;
    std::vector<std::function<void()>> unsubscribers_;
};

} // namespace Quarlow::G7::Update
