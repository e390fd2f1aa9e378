#pragma once

#include "scene/objects/auto_release.h"
#include "scene/objects/spawner.h"

namespace Quarlow {

/// Spawns the players and effects of a battle, on the battle's layer. A position is in the world. The result
/// is null when the template is missing. Main thread only.
/// A missing template is the loader's error, in the app log under "Assets", and what a destroy listener
/// raises one there under "DestroyEvent". An effect without an `AssetBuffer` raises `NullReference`.
class BattleSceneHelper {
public:
    static constexpr int kLayer = 30;

    /// The template stays loaded until `ReleaseAllAsset`.
    static Ref<SceneObject> CreatePlayer(const std::string& assetBundleName, const std::string& name,
                                         SceneObject& parent, std::optional<Vector3> position = std::nullopt);
    /// The effect holds its template in the `AssetBuffer` for as long as it lives.
    static Ref<SceneObject> CreateEffect(const std::string& assetBundleName, const std::string& name,
                                         SceneObject& parent, std::optional<Vector3> position = std::nullopt);

    static constexpr auto AddDestroyEventListener = &DestroyListeners::Add;
    static constexpr auto RemoveDestroyEventListener = &DestroyListeners::Remove;

    static void ReleaseAllAsset();
    /// The live map, by the names of bundle and asset joined.
    static std::shared_ptr<Spawner::EffectCounts> GetEffectCount();
};

} // namespace Quarlow
