/*
 * Copies a scene's baked lighting into declared fields and writes it back. The Store methods read
 * the renderers below the owner and the current LightingSettings, and the Restore methods write to
 * the same places. Renderer entries hold indices into the lightmaps, so both halves must come from
 * the same bake.
 */
#include "scene/objects/serialized_light_map_data.h"

#include "base/format.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

using Engine::LightingSettings;

Description<SerializedLightMapData::RendererInfo> SerializedLightMapData::RendererInfo::Describe() {
    return Engine::DeclareRecord<RendererInfo>()
        .Field("MeshRenderer", &RendererInfo::meshRenderer)
        .Field("LightmapIndex", &RendererInfo::lightmapIndex)
        .Field("LightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

// No method here fills the list of baked lights; it comes in through this declaration.
Description<SerializedLightMapData> SerializedLightMapData::Describe() {
    return Engine::Declare<SerializedLightMapData, Component>("Quarlow.SerializedLightMapData")
        .Field("rendererInfoList", &SerializedLightMapData::rendererInfoList_)
        .Field("lightMaps", &SerializedLightMapData::lightMaps_)
        .Field("lightmapsMode", &SerializedLightMapData::lightmapsMode_)
        .Field("bakedLightList", &SerializedLightMapData::bakedLightList_)
        .OnePerObject();
}

void SerializedLightMapData::StoreRendererInfo() {
    rendererInfoList_.clear();
    for (const auto renderer : Owner().GetComponentsInChildren<Engine::MeshRenderer>(Inactive::Include)) {
        // Renderers without a lightmap are left out, so restoring does not touch them.
        if (renderer->lightmapIndex != Engine::Renderer::kNoLightmap) {
            rendererInfoList_.push_back({renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset});
        }
    }
}

void SerializedLightMapData::RestoreRendererInfo() const {
    for (const RendererInfo& info : rendererInfoList_) {
        info.meshRenderer->lightmapIndex = info.lightmapIndex;
        info.meshRenderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

void SerializedLightMapData::StoreLightMapData() {
    const LightingSettings& lighting = LightingSettings::Current();
    // Without lightmaps in the scene the stored ones are kept, while the mode is overwritten
    // either way.
    if (!lighting.lightmaps.empty()) {
        lightMaps_.clear();
        for (const Engine::Lightmap& lightmap : lighting.lightmaps) {
            lightMaps_.push_back(lightmap.color);
        }
    }
    lightmapsMode_ = lighting.lightmapsMode;
}

void SerializedLightMapData::RestoreLightMapData() const {
    LightingSettings& lighting = LightingSettings::Current();
    // Checked before the first write, so a throw leaves the settings as they were. Three scene
    // lightmaps with two stored throw; two with three stored pass, and the third is not used.
    if (lightMaps_.size() < lighting.lightmaps.size()) {
        throw IndexOutOfRange(Format("the scene has {0} lightmaps, but only {1} are stored",
                                     lighting.lightmaps.size(), lightMaps_.size()));
    }
    for (std::size_t i = 0; i < lighting.lightmaps.size(); ++i) {
        // Only the colour maps are stored, so each direction map becomes null.
        lighting.lightmaps[i] = {.color = lightMaps_[i], .direction = nullptr};
    }
    lighting.lightmapsMode = lightmapsMode_;
    Engine::MeshRenderer::BatchStatically(Owner());
}

void SerializedLightMapData::DeleteBakedLight() {
    // The exchange empties the list before the first light is destroyed, so a second call finds
    // nothing to do.
    for (const Ref<Engine::Light> light : std::exchange(bakedLightList_, {})) {
        Engine::DestroyImmediate(light);
    }
}

} // namespace Quarlow
