/*
 * Turns JSON text held in memory into templates, objects, scenes and assets. Each function wraps
 * the text in a document or scene asset of its own and passes it to the code that builds from
 * those. Without a resolver, addresses go to the built-in resources.
 */
#include "engine/scene/content/inline_content.h"

#include "base/scope_exit.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/content/scene_loader.h"
#include "engine/scene/content/tree_reader.h"

namespace Engine {
namespace {

constexpr const char* kInlineFile = "<text>";

AssetResolver& OrResources(AssetResolver* assets) {
    return assets ? *assets : Resources::Resolver();
}

} // namespace

SceneObject& ReadTemplate(std::string_view json, AssetResolver* assets) {
    const ContentDocument document(kInlineFile, json, OrResources(assets));
    TreeReader reader;
    reader.BuildTemplate(document.Root(), "");
    // `Finish` takes the root out of the reader, whose destructor would otherwise destroy it.
    return *reader.Finish().front();
}

Ref<SceneObject> ReadObject(std::string_view json, Ref<SceneObject> parent, AssetResolver* assets) {
    const Ref<SceneObject> source = ReadTemplate(json, assets);
    // The template serves for one copy only, and goes even when `Instantiate` throws.
    const ScopeExit discard([source] { DestroyImmediate(source); });
    return Instantiate(*source, parent);
}

Scene ReadScene(const std::string& name, std::string_view json, LoadSceneMode mode, AssetResolver* assets) {
    const AssetRef<SceneAsset> asset = MakeAsset<SceneAsset>(name, json, OrResources(assets));
    asset->SetName(name);
    return SceneLoader::Load(*asset, mode);
}

AssetRef<Object> ReadAsset(std::string_view json, const TypeInfo& type, AssetResolver* assets) {
    const ContentDocument document(kInlineFile, json, OrResources(assets));
    AssetRef<Object> asset = document.Root().CreateAsset(type);
    document.Root().FillAsset(*asset);
    return asset;
}

} // namespace Engine
