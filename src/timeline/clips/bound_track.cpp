/*
 * Declares the one stored field of a bound clip, and hands a behaviour's play to `Act` with the
 * object copied at creation.
 */
#include "timeline/clips/bound_track.h"

#include "engine/scene/declaration.h"

namespace Quarlow::G7::TimeLine {

Description<BoundClip> BoundClip::Describe() {
    return Engine::Declare<BoundClip, PlayableAsset>("Quarlow.G7.TimeLine.BoundClip")
        .Field("displayName", &BoundClip::displayName);
}

void ActorBehaviour::OnBehaviourPlay(Engine::Playable&, Engine::FrameData) {
    if (binding_) {
        Act(*binding_);
    }
}

} // namespace Quarlow::G7::TimeLine
