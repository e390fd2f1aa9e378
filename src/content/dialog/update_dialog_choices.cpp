// The members of `UpdateDialog` that let the player choose optional packages.

#include "base/format.h"
#include "content/dialog/download_progress.h"
#include "content/dialog/update_dialog.h"
#include "content/dialog/update_text.h"
#include "content/update/update_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/stored_settings.h"
#include "engine/toolkit/text/text.h"
#include "ui/widgets/group_button.h"

namespace Quarlow::G7::Update {
namespace {

using Engine::StoredSettings;
using FileSystem::Update::UpdateManager;
using UI::UIWrap::GroupButton;

// Dereferences at once, so it is meant for the three fields whose objects carry a `GroupButton`.
GroupButton& ButtonOf(Ref<SceneObject> object) {
    return *object->GetComponent<GroupButton>();
}

} // namespace

// Ties a button to its package and to the setting that records the choice. The button is a pointer
// to member, so one constant table serves any dialog instance.
struct UpdateDialog::Choice {
    Ref<SceneObject> UpdateDialog::*button;
    const char* package;
    bool isDefault;
    void (*store)();

    void Take() const {
        UpdateManager::AddSubResToCheck(package);
        store();
    }
};

std::span<const UpdateDialog::Choice> UpdateDialog::Choices() {
    // The size sum, the confirmation and the default all walk this table. Both voices write the
    // same setting, so if both were taken the later row would win; `SelectVoice` keeps them apart.
    static constexpr Choice kChoices[] = {
        {&UpdateDialog::voiceChinese_, "audio-zh_Hans", false,
         [] { StoredSettings::SetString("VoiceLangCode", "zh_Hans"); }},
        {&UpdateDialog::voiceJapanese_, "audio-ja_JP_Overseas", true,
         [] { StoredSettings::SetString("VoiceLangCode", "ja_JP_Overseas"); }},
        {&UpdateDialog::characterDisplay_, "overseas_live2d", true,
         [] { StoredSettings::SetInt("SelectedCharacterDisplay", 1); }},
    };
    return kChoices;
}

// Writes both buttons on each tap, so one voice replaces the other.
void UpdateDialog::SelectVoice(bool japanese) {
    ButtonOf(voiceChinese_).SetSelected(!japanese);
    ButtonOf(voiceJapanese_).SetSelected(japanese);
    CheckTotalUpdateProgress();
}

void UpdateDialog::SelectCharacterDisplay() {
    // A further tap keeps the choice; it does not toggle.
    ButtonOf(characterDisplay_).SetSelected(true);
    CheckTotalUpdateProgress();
}

// Adds up what the selected packages still lack. With 30 of 50 MB done for one and 10 of 10 MB for
// another, the label gets 20.
void UpdateDialog::CheckTotalUpdateProgress() {
    std::int64_t remaining = 0;
    for (const Choice& choice : Choices()) {
        if (ButtonOf(this->*choice.button).IsSelected()) {
            DownloadProgress progress;
            UpdateManager::GetDownloadProgress(choice.package, progress.complete, progress.total);
            remaining += progress.Remaining();
        }
    }
    voicePackageSize_->SetText(Format(UpdateLang::kText.Confirm_VoicePackageSize_MB, InMegabytes(remaining)));
}

void UpdateDialog::ConfirmChoices() {
    for (const Choice& choice : Choices()) {
        if (ButtonOf(this->*choice.button).IsSelected()) {
            choice.Take();
        }
    }
    voice_->SetActive(false);
    // Comes after the loop, so the chosen packages are added before the update moves on.
    UpdateManager::Next();
}

// Answers in the player's place when `ShowStep` meets `SelectVoicePackage`. It takes the Japanese
// voice and the character display whatever the buttons say, and goes on at once.
void UpdateDialog::ConfirmDefaultChoices() {
    for (const Choice& choice : Choices()) {
        if (choice.isDefault) {
            choice.Take();
        }
    }
    voice_->SetActive(false);
    UpdateManager::Next();
}

} // namespace Quarlow::G7::Update
