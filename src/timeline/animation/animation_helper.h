#pragma once

#include "core/vocabulary.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Quarlow {

/// Drives the animator of a scene object. The plain members reach it directly, and do nothing without one.
/// Those that end in 2 go through the object's `AnimatorKeeper`, and without one log an error in the app log
/// under "AnimationHelper". A clip that fails to load is the loader's error there, under "Assets".
class AnimationHelper {
public:
    /// The object's own animator; null for a null object.
    static Ref<Engine::Animator> Get(Ref<SceneObject> object);

    /// On the first layer that has the state.
    static void PlayAnimation(Ref<SceneObject> object, const std::string& stateName);
    static void PlayAnimation(Ref<SceneObject> object, const std::string& stateName, int layer,
                              float normalizedTime);
    static void SetAnimationTrigger(Ref<SceneObject> object, const std::string& name);
    /// The first clip of layer 0, or "". Scripts call it by this spelling.
    static std::string GetCurrentAnimatiionClipName(Ref<SceneObject> object);

    static void PlayAnimation2(SceneObject& object, const std::string& stateName, int layer,
                               float normalizedTime);
    static void SetAnimatorTrigger2(SceneObject& object, const std::string& name);
    static void SetAnimatorBool2(SceneObject& object, const std::string& name, bool value);
    static void SetAnimatorFloat2(SceneObject& object, const std::string& name, float value);
    static void SetAnimatorInteger2(SceneObject& object, const std::string& name, int value);

    /// Loads a clip and plays it outside the controller. It stays loaded until `ReleaseAnimationAssets`.
    static void PlayAnimationWithAssetBundle(Ref<SceneObject> object, const std::string& assetBundleName,
                                             const std::string& clipName);
    /// Ends every clip played that way, on any object, and gives its handle back.
    static void ReleaseAnimationAssets();

    /// 0 for an unknown name, or an object without priorities.
    static int GetBattleAnimationPriority(SceneObject& object, const std::string& animationName);
};

} // namespace Quarlow
