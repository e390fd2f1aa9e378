#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/playable_asset.h"

namespace Quarlow::G7::FirstScene {

/// A clip that acts on the cue of an audio id as it starts.
class TimeLineAudio final : public Engine::BasicPlayableBehaviour {
public:
    static Description<TimeLineAudio> Describe();

    void OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData frame) override;

    int id = 0;
    /// "play", "stop", "pause" or "resume". Any other text does nothing.
    std::string play = "play";
};

} // namespace Quarlow::G7::FirstScene
