#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

/// One clip that an animator plays outside its controller. See `Animator::PlayClip`. Once its clip is gone
/// the animator forgets it.
struct ClipGraph {
    AssetRef<AnimationClip> clip;
    double normalizedTime = 0;
};

/// Plays the stretch between two normalised times on an object: drives the clip's fields, then sends its
/// events. Once `goesOn` is false, which any callback may bring about, the events of later moments are
/// dropped.
void PlayStretch(AssetRef<AnimationClip> clip, Ref<SceneObject> object, double from, double to,
                 const std::function<bool()>& goesOn, CurveTargets& targets);

} // namespace Engine
