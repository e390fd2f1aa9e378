/*
 * Spawns one battle effect when a clip starts. While the graph is built, the clip's three texts
 * and its binding are copied into a behaviour, so a later change to the clip does not reach that
 * behaviour. `ActorBehaviour` then calls `Act` at play if the actor is still there.
 */
#include "timeline/clips/actor_effect.h"

#include "engine/scene/declaration.h"
#include "scene/objects/battle_scene_helper.h"

namespace Quarlow::G7::TimeLine::ActorEffect {
namespace {

class ActorEffectPlayableBehavious final : public ActorBehaviour {
public:
    explicit ActorEffectPlayableBehavious(const ActorEffectPlayableAsset& clip)
        : ActorBehaviour(clip), bundleName_(clip.effectAssetBundleName), assetName_(clip.effectAssetName),
          hangingPoint_(clip.hangingPoint) {}

private:
    // The path is followed at play and not at creation, so a child attached to the actor in
    // between is found too.
    void Act(SceneObject& actor) const override {
        if (const Ref<SceneObject> parent = actor.FindChild(hangingPoint_)) {
            BattleSceneHelper::CreateEffect(bundleName_, assetName_, *parent);
        }
    }

    std::string bundleName_;
    std::string assetName_;
    std::string hangingPoint_;
};

} // namespace

Description<ActorEffectPlayableAsset> ActorEffectPlayableAsset::Describe() {
    using Clip = ActorEffectPlayableAsset;
    return Engine::Declare<Clip, BoundClip>("Quarlow.G7.TimeLine.ActorEffect.ActorEffectPlayableAsset")
        .Field("effectAssetBundleName", &Clip::effectAssetBundleName)
        .Field("effectAssetName", &Clip::effectAssetName)
        .Field("hangingPoint", &Clip::hangingPoint);
}

std::unique_ptr<Engine::PlayableBehaviour> ActorEffectPlayableAsset::CreateBehaviour(Engine::PlayableGraph&,
                                                                                     SceneObject&) {
    // The base constructor copies `binding` from the clip, so the track must have called
    // `InitBinding` before this.
    return std::make_unique<ActorEffectPlayableBehavious>(*this);
}

Description<ActorEffectTrackAsset> ActorEffectTrackAsset::Describe() {
    return Engine::Declare<ActorEffectTrackAsset, TrackAsset>(
        "Quarlow.G7.TimeLine.ActorEffect.ActorEffectTrackAsset");
}

} // namespace Quarlow::G7::TimeLine::ActorEffect
