/*
 * Turns pointer events into the selection state of `StatefulWidget` and dresses a label and an
 * image to match. The pointer handlers set one of two flags through `OnTouch`, which then has the
 * state evaluated. `DoStateTransition` runs the base's transition first and then recolours the
 * label and swaps the sprite. `OnInteractableChanged` also sets the look directly and passes the
 * setting on to the object's touch receiver.
 */
#include "ui/widgets/mirv_button.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/input/event_system.h"
#include "ui/widgets/set_property_utility.h"
#include "ui/widgets/widget_listener.h"

namespace Quarlow::UI::UIWrap {

Description<MirvButton> MirvButton::Describe() {
    return Engine::Declare<MirvButton, StatefulWidget>("Quarlow.UI.UIWrap.MirvButton")
        .Field("textComponent", &MirvButton::textComponent)
        .Field("textNormalColor", &MirvButton::textNormalColor)
        .Field("textDisabledColor", &MirvButton::textDisabledColor)
        .Field("textPressedColor", &MirvButton::textPressedColor)
        .Field("imgComponent", &MirvButton::imgComponent)
        .Field("imgNormal", &MirvButton::imgNormal)
        .Field("imgDisabled", &MirvButton::imgDisabled)
        .Field("imgPressed", &MirvButton::imgPressed)
        .Field("m_AudioId", &MirvButton::audioId_)
        .Alias("audioId");
}

void MirvButton::SetAudioId(int audioId) {
    if (SetPropertyUtility::SetStruct(audioId_, audioId)) {
        OnSetProperty();
    }
}

void MirvButton::OnWake() {
    StatefulWidget::OnWake();
    Listen<EventTriggerHelper::PointerDown>(*this, &MirvButton::PointerDownDelegate);
    Listen<EventTriggerHelper::PointerUp>(*this, &MirvButton::PointerUpDelegate);
    // A cancelled touch counts as a release; otherwise `isPointerDown_` would stay true after the
    // finger is gone.
    Listen<EventTriggerHelper::PointerCancel>(*this, &MirvButton::PointerUpDelegate);
    Listen<EventTriggerHelper::PointerEnter>(*this, &MirvButton::PointerEnterDelegate);
    Listen<EventTriggerHelper::PointerExit>(*this, &MirvButton::PointerExitDelegate);
}

void MirvButton::OnFrame() {
    auto& group = Owner().GetOrAddComponent<Engine::CanvasGroup>();
    // The base is asked again each frame, so the group follows its answer without relying on
    // `OnInteractableChanged`.
    group.SetBlocksRaycasts(StatefulWidget::IsInteractable());
}

void MirvButton::OnInteractableChanged() {
    if (Interactable()) {
        UpdateSelectionState(isPointerInside_);
    }
    // An inactive object shows this much too.
    ShowLabelAndImage(Interactable() ? SelectionState::Normal : SelectionState::Disabled);
    if (const auto receiver = Owner().GetComponent<TouchEventBehaviour>()) {
        receiver->interactable = Interactable();
        if (!Interactable()) {
            receiver->FingersCancel();
        }
    }
}

void MirvButton::DoStateTransition(SelectionState state, bool instant) {
    StatefulWidget::DoStateTransition(state, instant);
    ShowLabelAndImage(state);
}

void MirvButton::PointerDownDelegate(const TouchEventData& data) {
    // Selecting needs both an event system and an interactable button; the pressed flag and the
    // sound below depend on neither here.
    if (const auto eventSystem = Engine::EventSystem::Current(); eventSystem && IsInteractable()) {
        const Engine::PointerEventData pointer{.position = data.position};
        eventSystem->SetSelected(OwnerRef(), &pointer);
    }
    OnTouch(isPointerDown_, true);
    PlayPressSound(audioId_);
}

void MirvButton::OnTouch(bool& flag, bool value) {
    // Written before the evaluation, which has to see the new value.
    flag = value;
    EvaluateAndTransitionToSelectionState(isPointerInside_);
}

void MirvButton::ShowLabelAndImage(SelectionState state) {
    // Serves colours and sprites alike, and returns copies. Any state other than `Disabled` and
    // `Pressed` gets the normal value.
    const auto pick = [state](const auto& normal, const auto& pressed, const auto& disabled) {
        if (state == SelectionState::Disabled) {
            return disabled;
        }
        return state == SelectionState::Pressed ? pressed : normal;
    };
    if (textComponent) {
        textComponent->color = pick(textNormalColor, textPressedColor, textDisabledColor);
    }
    if (imgComponent) {
        imgComponent->sprite = pick(imgNormal, imgPressed, imgDisabled);
    }
}

} // namespace Quarlow::UI::UIWrap
