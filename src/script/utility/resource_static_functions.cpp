/*
 * Lets scripts load a texture synchronously and give it back. Ownership is manual: no lease is
 * kept here, so a handle from LoadTexture2D has to be passed to ReleaseAsset.
 */
#include "assets/loader/resource_loader.h"
#include "engine/graphics/texture.h"
#include "lua/registry.h"
#include "script/utility/registration.h"

namespace Quarlow::Lua {
namespace {

using Assets::ResourceLoader;

auto LoadTexture2D(const std::string& bundle, const std::string& asset) {
    const auto [handle, texture] = ResourceLoader::LoadAssetSync<Engine::Texture2D>(bundle, asset);
    return std::tuple(handle, texture);
}

// The result is fixed at true and says nothing about whether the handle was known.
bool ReleaseAsset(Assets::LoadHandle handle) {
    ResourceLoader::ReleaseAsset(handle);
    return true;
}

} // namespace

void BindResourceFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Frameworks.Lua.ResourceStaticFunctions")
        .Static<&LoadTexture2D>("LoadTexture2D")
        .Static<&ReleaseAsset>("ReleaseAsset");
}

} // namespace Quarlow::Lua
