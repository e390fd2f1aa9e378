#pragma once

#include "assets/loader/load_callbacks.h"
#include "engine/scene/scene_object.h"
#include "lua/values.h"

namespace Quarlow {

/// Loads and releases the scenes of content bundles for the scripts. Main thread only.
///
/// A callback gets `(sceneName, isDone, progress, handler)` once a frame, and a full garbage collection
/// follows its last call. A load that fails is logged and never reported as done.
/// A scene that is not loaded raises `ArgumentError` to the caller; a failed load, and whatever a callback
/// raises, is an error in the app log under "Assets".
class GameSceneManager {
public:
    static void SetLuaLoadSingleSceneCallBack(LuaFunction callback);
    static void SetLuaLoadAdditiveSceneCallBack(LuaFunction callback);
    /// It follows every `ReleaseScene`, of single scenes too.
    static void SetLuaUnLoadAdditiveSceneCallBack(LuaFunction callback);

    /// Makes all earlier handles void; their scenes go without an unload callback.
    static Assets::LoadHandle LoadSingleScene(const std::string& assetbundleName,
                                              const std::string& sceneName);
    static Assets::LoadHandle LoadAdditiveScene(const std::string& assetbundleName,
                                                const std::string& sceneName);
    /// Ignores an unknown or void handle.
    static void ReleaseScene(Assets::LoadHandle handler);

    /// False when no such scene is loaded.
    static bool SetSceneActive(std::string_view sceneName);
    static std::string GetActiveSceneName();

    /// These three pass over hidden roots, and raise `ArgumentError` when no such scene is loaded.
    static bool SetSceneRootObjectActive(std::string_view sceneName, bool active);
    static Ref<SceneObject> GetSceneRootObject(std::string_view sceneName);
    static Ref<SceneObject> GetSceneRootObjectByName(std::string_view sceneName, std::string_view objectName);

    static void AddBaseRootBehavior(SceneObject& rootObj);
};

} // namespace Quarlow
