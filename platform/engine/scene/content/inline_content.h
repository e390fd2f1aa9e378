#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

/// Content from a text in place of a file. Addresses are resolved by `assets`, or without it among the
/// built-in resources. All raise `ContentError`.
namespace Engine {

class AssetResolver;

/// The root of a new template, which lives until it is destroyed.
SceneObject& ReadTemplate(std::string_view json, AssetResolver* assets = nullptr);
/// Instantiates a template once.
Ref<SceneObject> ReadObject(std::string_view json, Ref<SceneObject> parent = {},
                            AssetResolver* assets = nullptr);
Scene ReadScene(const std::string& name, std::string_view json, LoadSceneMode mode = LoadSceneMode::Additive,
                AssetResolver* assets = nullptr);

/// An asset of that type, or of the subclass in "$type".
AssetRef<Object> ReadAsset(std::string_view json, const TypeInfo& type, AssetResolver* assets = nullptr);
template <std::derived_from<Asset> T>
AssetRef<T> ReadAsset(std::string_view json, AssetResolver* assets = nullptr) {
    return ReadAsset(json, TypeOf<T>(), assets).template As<T>();
}

} // namespace Engine
