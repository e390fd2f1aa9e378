/*
 * Builds a scene's roots with a new `TreeReader` for each call, which destroys them again if
 * reading fails halfway.
 */
#include "engine/scene/content/scene_asset.h"

#include "engine/scene/content/tree_reader.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<SceneAsset> SceneAsset::Describe() {
    return Declare<SceneAsset, Asset>("Engine.SceneAsset");
}

std::vector<Ref<SceneObject>> SceneAsset::Build() const {
    TreeReader reader;
    reader.BuildScene(document_.Root());
    return reader.Finish();
}

} // namespace Engine
