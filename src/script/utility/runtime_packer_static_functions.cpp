/*
 * Packs textures into one atlas at run time and hands the script an object that holds it.
 * GenerateAtlasIntoRT loads the textures, packs them, applies the result to the given raw images
 * and wraps the packer in a RuntimePackerLuaAgent. Through that the script reads the rectangles,
 * sets raw images and finally releases the atlas.
 */
#include "assets/loader/asset_lease.h"
#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "lua/registry.h"
#include "script/utility/registration.h"
#include "ui/content/packer/base_agent.h"

namespace Quarlow::Lua {
namespace {

using RuntimeTexturePacker::BaseAgent;
using Names = const std::vector<std::string>&;
using RawImages = const std::vector<Ref<Engine::RawImage>>&;

/// A script's hold on one atlas. Once released it has no entries.
class RuntimePackerLuaAgent {
public:
    explicit RuntimePackerLuaAgent(BaseAgent packer) : packer_(std::move(packer)) {}

    std::pair<int, std::vector<Rect>> GetUVRects() const {
        return {packer_.SpriteCount(), packer_.GetUVRects()};
    }
    void SetRawImage(RawImages rawImages) const { packer_.SetRawImage(rawImages); }
    void Release() { packer_.Release(false); }

private:
    BaseAgent packer_;
};

/// Null when the packing fails. Either way the textures' handles are given back.
std::shared_ptr<RuntimePackerLuaAgent> GenerateAtlasIntoRT(RawImages rawImages, Names bundles, Names assets) {
    // Checked before anything is loaded. Surplus asset names are ignored: 3 bundles with 5 names
    // load the first 3 pairs, while 3 bundles with 2 names throw.
    if (assets.size() < bundles.size()) {
        throw IndexOutOfRange(Format("{0} bundles, but only {1} asset names", bundles.size(), assets.size()));
    }
    // Declared first and so destroyed last: the leases outlast the packing and the local texture
    // references, and end on every way out, a thrown exception included.
    std::vector<Assets::AssetLease> leases;
    std::vector<Ref<Engine::Texture>> textures;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const auto [handle, texture] =
            Assets::ResourceLoader::LoadAssetSync<Engine::Texture2D>(bundles[i], assets[i]);
        leases.emplace_back(handle);
        textures.push_back(texture);
    }
    std::optional<BaseAgent> packer = BaseAgent::GenerateAtlas(textures);
    if (!packer) {
        return nullptr;
    }
    // The list is empty when the script used the shorter overload; it can still call SetRawImage
    // on the agent later.
    packer->SetRawImage(rawImages);
    return std::make_shared<RuntimePackerLuaAgent>(std::move(*packer));
}

} // namespace

void BindRuntimePackerFunctions(Scripting::Registry& registry) {
    registry.Class<RuntimePackerLuaAgent>("Quarlow.GameLogic.UI.RuntimePackerLuaAgent")
        .Method<&RuntimePackerLuaAgent::GetUVRects>("GetUVRects")
        .Method<&RuntimePackerLuaAgent::SetRawImage>("SetRawImage")
        .Method<&RuntimePackerLuaAgent::Release>("Release");

    // One script name covers two signatures, with and without raw images.
    registry.Class("Quarlow.RuntimeTexturePacker.RuntimePackerStaticFunctions")
        .Static<&GenerateAtlasIntoRT>("GenerateAtlasIntoRT")
        .Static("GenerateAtlasIntoRT",
                [](Names bundles, Names assets) { return GenerateAtlasIntoRT({}, bundles, assets); });
}

} // namespace Quarlow::Lua
