/*
 * Turns animation clip events into sounds: an event that names "PlayAudio" passes its integer to
 * the audio manager as an audio id, with this component's `replay` flag. Events with other names
 * are ignored.
 */
#include "assets/audio/animation_audio.h"

#include "assets/audio/audio_manager.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

Description<AnimationAudio> AnimationAudio::Describe() {
    return Engine::Declare<AnimationAudio, Component>("Quarlow.AnimationAudio")
        .Field("replay", &AnimationAudio::replay);
}

void AnimationAudio::PlayAudio(int id) const {
    AudioManager::PlayAudioId(id, replay);
}

void AnimationAudio::OnClipEvent(const Engine::ClipEvent& event, const Engine::AnimationClip&) {
    if (event.function == "PlayAudio") {
        PlayAudio(event.intParameter);
    }
}

} // namespace Quarlow
