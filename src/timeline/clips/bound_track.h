#pragma once

#include "core/vocabulary.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_graph.h"
#include "engine/timeline/track_asset.h"

namespace Quarlow::G7::TimeLine {

/// A clip that acts on the object to which its track is bound.
class BoundClip : public Engine::PlayableAsset {
public:
    static Description<BoundClip> Describe();

    /// The track calls it just before `CreateBehaviour`, with null when it is bound to no scene object.
    virtual void InitBinding(Ref<SceneObject> object, const Engine::PlayableGraph& /*graph*/) {
        binding = object;
    }

    /// That of the graph built last. Directors share the clip, so each behaviour takes a copy.
    Ref<SceneObject> binding;
    /// For the timeline's authors only. The track sets it.
    std::string displayName = "none";
};

/// A track that accepts only these kinds of `BoundClip`, and hands them its object.
template <std::derived_from<BoundClip>... Accepted>
class BoundTrack : public Engine::TrackAsset {
public:
    std::unique_ptr<Engine::PlayableBehaviour> CreateMixer(Engine::PlayableGraph& graph, SceneObject&) final {
        const Ref<SceneObject> object = graph.Binding(*this).template As<SceneObject>();
        for (const Engine::TimelineClip& clip : Clips()) {
            if (const AssetRef<BoundClip> asset = clip.asset.As<BoundClip>()) {
                asset->displayName = clip.displayName;
                asset->InitBinding(object, graph);
            }
        }
        return nullptr;
    }

private:
    bool Accepts(const Engine::PlayableAsset& clip) const final {
        return (clip.Type().IsA(Engine::TypeOf<Accepted>()) || ...);
    }
};

/// Does one thing to its actor as the clip starts, unless that is null or gone by then.
class ActorBehaviour : public Engine::PlayableBehaviour {
public:
    explicit ActorBehaviour(const BoundClip& clip) : binding_(clip.binding) {}

    void OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData frame) final;

private:
    virtual void Act(SceneObject& actor) const = 0;

    Ref<SceneObject> binding_;
};

} // namespace Quarlow::G7::TimeLine
