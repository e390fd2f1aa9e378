#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/transform.h"

/// A copy has the source's name, descendants, components and saved fields. References to anything inside the
/// copied tree lead to its copy; the rest stay as they are. Components wake inside the call, once the whole
/// copy is in place, and may destroy it again: hence the weak result.
namespace Engine {

/// Makes the copy the last child of `parent`, or for null a root of the active scene. Its local pose is the
/// source's, unless the world pose is to be kept.
Ref<SceneObject> Instantiate(SceneObject& source, Ref<SceneObject> parent = {}, bool keepWorldPose = false);
/// Places the copy in world space.
Ref<SceneObject> Instantiate(SceneObject& source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent = {});

/// Copies the component's object, and gives the component's counterpart there.
Ref<Component> InstantiateOwner(Component& source, Ref<SceneObject> parent, bool keepWorldPose);
template <std::derived_from<Component> T>
Ref<T> Instantiate(T& source, Ref<SceneObject> parent = {}, bool keepWorldPose = false) {
    return Ref<T>::FromId(InstantiateOwner(source, parent, keepWorldPose).Id());
}

/// A new asset of the same type, with the same name and saved fields. The assets that it refers to are
/// shared.
AssetRef<Asset> CopyAsset(Asset& source);
template <std::derived_from<Asset> T>
AssetRef<T> Instantiate(T& source) {
    return CopyAsset(source).template As<T>();
}

} // namespace Engine
