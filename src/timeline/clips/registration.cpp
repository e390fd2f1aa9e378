/*
 * Makes the clip and track types known to the engine in one call. A new concrete clip or track
 * belongs in these lists, while `BaseEventClip`, being abstract, is not in them.
 */
#include "timeline/clips/registration.h"

#include "timeline/clips/actor_animation.h"
#include "timeline/clips/actor_effect.h"
#include "timeline/clips/nav_mesh_event.h"
#include "timeline/clips/projection_change.h"
#include "timeline/clips/transform_event.h"
#include "timeline/clips/ui_event.h"
#include "timeline/clips/value_clips.h"

namespace Quarlow::G7::TimeLine {

void RegisterClipTypes() {
    // `EventClip` has no track type beside it, because it goes on a plain track.
    Engine::RegisterType<EventClip, NavMeshEventClip, NavMeshEventTrack, TransformEventClip,
                         TransformEventTrack>();
    Engine::RegisterType<TriggerAsset, GuideBaseMoveAsset, TransformPlayableAsset, TransformTrackAsset>();
    Engine::RegisterType<ProjectionChangePlayableBehaviour>();
    Engine::RegisterType<ActorAnimation::ActorAnimationPlayableAsset,
                         ActorAnimation::ActorAnimationParameterPlayableAsset,
                         ActorAnimation::ActorAnimationTrackAsset>();
    Engine::RegisterType<ActorEffect::ActorEffectPlayableAsset, ActorEffect::ActorEffectTrackAsset>();
}

} // namespace Quarlow::G7::TimeLine
