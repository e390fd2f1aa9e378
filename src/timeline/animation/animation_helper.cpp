/*
 * Plays and steers animations on scene objects. The plain functions fetch the Animator through Get
 * and skip the work when it is null, while those ending in 2 go through CallKeeper to the object's
 * AnimatorKeeper. A clip loaded from a bundle is played on the Animator directly, and its lease
 * and graph stay in one shared list until ReleaseAnimationAssets empties it.
 */
#include "timeline/animation/animation_helper.h"

#include "assets/loader/asset_lease.h"
#include "assets/loader/resource_loader.h"
#include "base/immortal.h"
#include "core/log/log.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "timeline/animation/animator_keeper.h"
#include "timeline/animation/battle_ani_priority_script.h"

namespace Quarlow {
namespace {

using Engine::AnimationClip;
using Engine::Animator;

// Members are destroyed in reverse order, so the graph goes before the lease that keeps its clip
// loaded. Swapping them would give the clip back while the graph still exists.
struct LoadedClip {
    Assets::AssetLease lease;
    std::shared_ptr<Engine::ClipGraph> graph;
};

// A type of its own, because Immortal is asked for its object by type alone; a bare vector type
// could coincide with another use.
struct LoadedClips : std::vector<LoadedClip> {};

/// Calls a member of the object's keeper, or logs the complaint with the object's name before the arguments.
template <class Member, class... Arguments>
void CallKeeper(SceneObject& object, Member member, std::string_view complaint,
                const Arguments&... arguments) {
    if (const Ref<AnimatorKeeper> keeper = object.GetComponent<AnimatorKeeper>()) {
        std::invoke(member, *keeper, arguments...);
    } else {
        // The arguments also go to the member, so the placeholders follow its parameter order from
        // {1} on. For SetAnimatorBool2 with "run" and true, {0} is the object's name, {1} is run
        // and {2} is true.
        Log::LogErrorFormat("AnimationHelper", complaint, object.Name(), arguments...);
    }
}

} // namespace

Ref<Animator> AnimationHelper::Get(Ref<SceneObject> object) {
    return object ? object->GetComponent<Animator>() : nullptr;
}

void AnimationHelper::PlayAnimation(Ref<SceneObject> object, const std::string& stateName) {
    if (const Ref<Animator> animator = Get(object)) {
        animator->Play(stateName);
    }
}

void AnimationHelper::PlayAnimation(Ref<SceneObject> object, const std::string& stateName, int layer,
                                    float normalizedTime) {
    if (const Ref<Animator> animator = Get(object)) {
        animator->Play(stateName, layer, normalizedTime);
    }
}

void AnimationHelper::SetAnimationTrigger(Ref<SceneObject> object, const std::string& name) {
    if (const Ref<Animator> animator = Get(object)) {
        animator->SetTrigger(name);
    }
}

std::string AnimationHelper::GetCurrentAnimatiionClipName(Ref<SceneObject> object) {
    const Ref<Animator> animator = Get(object);
    // A missing animator and a layer without clips both give an empty list, so the one test below
    // covers them.
    const auto clips = animator ? animator->CurrentClips(0) : std::vector<Ref<AnimationClip>>();
    return clips.empty() ? "" : clips.front()->Name();
}

// Takes a reference because CallKeeper searches the object and may log its name, so unlike
// PlayAnimation it has no null case.
void AnimationHelper::PlayAnimation2(SceneObject& object, const std::string& stateName, int layer,
                                     float normalizedTime) {
    CallKeeper(object, &AnimatorKeeper::Play,
               "PlayAnimation2 SceneObjectName = {0} stateName = {1}, layer = {2}, normalizedTime = {3}",
               stateName, layer, normalizedTime);
}

void AnimationHelper::SetAnimatorTrigger2(SceneObject& object, const std::string& name) {
    CallKeeper(object, &AnimatorKeeper::SetTrigger, "SetAnimatorTrigger2 SceneObjectName = {0} name = {1}",
               name);
}

void AnimationHelper::SetAnimatorBool2(SceneObject& object, const std::string& name, bool value) {
    CallKeeper(object, &AnimatorKeeper::SetBool,
               "SetAnimatorBool2 SceneObjectName = {0} name = {1}, value = {2}", name, value);
}

void AnimationHelper::SetAnimatorFloat2(SceneObject& object, const std::string& name, float value) {
    CallKeeper(object, &AnimatorKeeper::SetFloat,
               "SetAnimatorFloat2 SceneObjectName = {0} name = {1}, value = {2}", name, value);
}

void AnimationHelper::SetAnimatorInteger2(SceneObject& object, const std::string& name, int value) {
    CallKeeper(object, &AnimatorKeeper::SetInteger,
               "SetAnimatorInteger2 SceneObjectName = {0} name = {1}, value = {2}", name, value);
}

void AnimationHelper::PlayAnimationWithAssetBundle(Ref<SceneObject> object,
                                                   const std::string& assetBundleName,
                                                   const std::string& clipName) {
    if (const Ref<Animator> animator = Get(object)) {
        // Loaded only once an animator is found, so no handle is taken that nothing would use.
        const auto [handle, clip] =
            Assets::ResourceLoader::LoadAssetSync<AnimationClip>(assetBundleName, clipName);
        // Braced members are evaluated left to right: the lease holds the handle before PlayClip
        // runs, so an exception there ends the lease. Each call adds an entry, so playing one clip
        // twice holds two.
        Immortal<LoadedClips>().push_back({Assets::AssetLease(handle), animator->PlayClip(clip)});
    }
}

void AnimationHelper::ReleaseAnimationAssets() {
    Immortal<LoadedClips>().clear();
}

int AnimationHelper::GetBattleAnimationPriority(SceneObject& object, const std::string& animationName) {
    const auto priorities = object.GetComponent<Animation::BattleAniPriority::BattleAniPriorityScript>();
    // The 0 here covers a missing priority script; an unknown name is left to GetPriority.
    return priorities ? priorities->GetPriority(animationName) : 0;
}

} // namespace Quarlow
