#pragma once

#include "engine/scene/asset.h"
#include "engine/timeline/playable_behaviour.h"

#include <memory>

namespace Engine {

class PlayableGraph;
class SceneObject;

/// The saved fields of a clip. Every director that plays the timeline shares it, so whatever changes during
/// playback belongs in the behaviour.
class PlayableAsset : public Asset {
public:
    static Description<PlayableAsset> Describe();

    /// Makes the clip's behaviour for one graph, typically as a copy of a saved template. `owner` is the
    /// director's object. Null leaves the clip idle.
    virtual std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph& graph, SceneObject& owner) = 0;
};

/// A clip that is its own template: each graph runs the callbacks on a private copy of its saved fields.
class BasicPlayableBehaviour : public PlayableAsset, public PlayableBehaviour {
public:
    static Description<BasicPlayableBehaviour> Describe();

    std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph& graph, SceneObject& owner) final;
};

} // namespace Engine
