#pragma once

#include "core/vocabulary.h"
#include "engine/animation/animation_listeners.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Lets a clip event "PlayAudio" play the audio id that is its integer, through the audio manager.
class AnimationAudio final : public Component, public Engine::ClipEventListener {
public:
    static Description<AnimationAudio> Describe();

    void PlayAudio(int id) const;

    /// Whether a cue that is playing already starts over.
    bool replay = false;

private:
    void OnClipEvent(const Engine::ClipEvent& event, const Engine::AnimationClip& clip) override;
};

} // namespace Quarlow
