#pragma once

#include "scene/objects/auto_release.h"

namespace Quarlow {

/// Spawns the players and effects of the courtyard. The result is null when the template is missing. All
/// templates stay loaded until `ReleaseAllAsset`. Main thread only.
/// A missing template is the loader's error, in the app log under "Assets"; what a destroy listener raises
/// is one there under "DestroyEvent".
class YardSceneHelper {
public:
    static Ref<SceneObject> CreatePlayer(const std::string& assetBundleName, const std::string& name,
                                         SceneObject& parent);
    static Ref<SceneObject> CreateEffect(const std::string& assetBundleName, const std::string& name,
                                         SceneObject& parent);

    static constexpr auto AddDestroyEventListener = &DestroyListeners::Add;
    static constexpr auto RemoveDestroyEventListener = &DestroyListeners::Remove;

    static void ReleaseAllAsset();
};

} // namespace Quarlow
