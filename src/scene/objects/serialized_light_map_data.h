#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/scene_lighting.h"

namespace Quarlow {

/// Keeps the baked lighting of a template, so that a copy can restore it in another scene.
class SerializedLightMapData : public Component {
public:
    static Description<SerializedLightMapData> Describe();

    /// Which lightmap, and which part of it, each lit mesh renderer in the tree uses; inactive ones too.
    void StoreRendererInfo();
    void RestoreRendererInfo() const;

    /// The scene's colour lightmaps, unless it has none, and its mode.
    void StoreLightMapData();
    /// Replaces as many lightmaps as the scene has, and batches the tree. Raises `IndexOutOfRange`, with
    /// nothing changed, when fewer are stored.
    void RestoreLightMapData() const;

    /// Destroys the lights that served only for baking, at once.
    void DeleteBakedLight();

private:
    struct RendererInfo {
        static Description<RendererInfo> Describe();

        Ref<Engine::MeshRenderer> meshRenderer;
        int lightmapIndex = 0;
        Vector4 lightmapOffsetScale;
    };

    std::vector<RendererInfo> rendererInfoList_;
    std::vector<AssetRef<Engine::Texture2D>> lightMaps_;
    Engine::LightmapsMode lightmapsMode_ = Engine::LightmapsMode::NonDirectional;
    std::vector<Ref<Engine::Light>> bakedLightList_;
};

} // namespace Quarlow
