#pragma once

#include "engine/timeline/exposed_reference.h"
#include "timeline/clips/bound_track.h"

// Clips that carry fixed values. Their hub is the `TimeLineEventBehaviour` that the director's object has
// when the graph is built.

namespace Quarlow::G7::TimeLine {

/// Gives its values to the hub as the graph starts and stops, as the clip ends, and in the clip's first
/// frame. The last happens only once for each graph.
class TriggerAsset final : public Engine::PlayableAsset {
public:
    static Description<TriggerAsset> Describe();

    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) override;

    double doubleValue = 0;
    std::int64_t longValue = 0;
    std::string stringValue;
    AssetRef<Object> objectValue;
};

/// Gives its values and its progress to the hub: at its start, in every frame, and with 1 at its end.
class GuideBaseMoveAsset final : public Engine::PlayableAsset {
public:
    static Description<GuideBaseMoveAsset> Describe();

    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) override;

    float startX = 0;
    float endX = 0;
};

/// Moves an object between two local positions. Without a hub it jumps, as the clip ends.
class TransformPlayableAsset final : public BoundClip {
public:
    static Description<TransformPlayableAsset> Describe();

    void InitBinding(Ref<SceneObject> object, const Engine::PlayableGraph& graph) override;
    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) override;

    /// Where it resolves, it is moved in place of the track's object.
    Engine::ExposedReference<SceneObject> sceneObject;
    Vector3 startPosition;
    Vector3 endPosition;
};

class TransformTrackAsset final : public BoundTrack<TransformPlayableAsset> {
public:
    static Description<TransformTrackAsset> Describe();
};

} // namespace Quarlow::G7::TimeLine
