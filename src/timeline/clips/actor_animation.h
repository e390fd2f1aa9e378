#pragma once

#include "timeline/clips/bound_track.h"

namespace Quarlow::G7::TimeLine::ActorAnimation {

/// Plays a state of the actor's animator as it starts.
class ActorAnimationPlayableAsset final : public BoundClip {
public:
    static Description<ActorAnimationPlayableAsset> Describe();

    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) override;

    std::string stateName;
    int layer = 0;
    float normalizedTime = 0;
};

/// Sets parameters through the actor's `AnimatorKeeper` as it starts, in the order of these lists.
class ActorAnimationParameterPlayableAsset final : public BoundClip {
public:
    static Description<ActorAnimationParameterPlayableAsset> Describe();

    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) override;

    /// Entries read "name=value", and one without "=" is skipped. A bad number is 0; only "true" is true.
    std::vector<std::string> intParameters;
    std::vector<std::string> floatParameters;
    std::vector<std::string> boolParameters;
    /// Names.
    std::vector<std::string> triggerParameters;
    /// These two are only stored.
    int layer = 0;
    float normalizedTime = 0;
};

class ActorAnimationTrackAsset final
    : public BoundTrack<ActorAnimationPlayableAsset, ActorAnimationParameterPlayableAsset> {
public:
    static Description<ActorAnimationTrackAsset> Describe();
};

} // namespace Quarlow::G7::TimeLine::ActorAnimation
