#pragma once

#include "timeline/clips/bound_track.h"

namespace Quarlow::G7::TimeLine::ActorEffect {

/// Spawns a battle effect on the actor as it starts. The effect ends by itself, not with the clip.
class ActorEffectPlayableAsset final : public BoundClip {
public:
    static Description<ActorEffectPlayableAsset> Describe();

    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) override;

    std::string effectAssetBundleName;
    std::string effectAssetName;
    /// The path from the actor to the effect's parent. Nothing is spawned where there is none.
    std::string hangingPoint;
};

class ActorEffectTrackAsset final : public BoundTrack<ActorEffectPlayableAsset> {
public:
    static Description<ActorEffectTrackAsset> Describe();
};

} // namespace Quarlow::G7::TimeLine::ActorEffect
