/*
 * Plays a sound by its id when the pointer goes down on an object. The component subscribes when
 * it starts and keeps the handler's number, with which it unsubscribes when destroyed.
 */
#include "ui/widgets/press_sound.h"

#include "assets/audio/audio_manager.h"
#include "engine/scene/declaration.h"
#include "ui/widgets/widget_listener.h"

namespace Quarlow::UI::UIWrap {

void PlayPressSound(int audioId) {
    if (audioId != 0) {
        AudioManager::PlayAudioId(audioId, true);
    }
}

Description<PointerDownPlayAudioWithId> PointerDownPlayAudioWithId::Describe() {
    return Engine::Declare<PointerDownPlayAudioWithId, Component>(
               "Quarlow.UI.UIWrap.PointerDownPlayAudioWithId")
        .Field("audioId", &PointerDownPlayAudioWithId::audioId);
}

void PointerDownPlayAudioWithId::OnStart() {
    // The handler reads `audioId` at each press, so a later change needs no new subscription.
    handler_ =
        Listen<EventTriggerHelper::PointerDown>(*this, &PointerDownPlayAudioWithId::PointerDownDelegate);
}

void PointerDownPlayAudioWithId::OnDestroy() {
    // Not through the front end, which would add a receiver where that has gone first.
    const auto receiver = Owner().GetComponent<TouchEventBehaviour>();
    // A component that never started still holds `kNoHandler` and has nothing to remove.
    if (receiver && handler_ != kNoHandler) {
        receiver->pointerDownEvent.Unsubscribe(std::exchange(handler_, kNoHandler));
    }
}

} // namespace Quarlow::UI::UIWrap
