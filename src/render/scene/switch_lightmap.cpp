/*
 * Replaces the colour textures of the scene's current lightmaps with the day or the night set, and
 * destroys the listed baking lights at the start. Both public switches go through SwitchTo, which
 * makes all its checks before its first write, so a refused switch never leaves the lightmaps half
 * changed.
 */
#include "render/scene/switch_lightmap.h"

#include "core/log/log.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::Render::DayNightSwitch {
namespace {

constexpr std::string_view kLogTag = "Switch Lightmap";

} // namespace

Description<SwitchLightmap> SwitchLightmap::Describe() {
    return Engine::Declare<SwitchLightmap, Component>("Quarlow.G7.Render.DayNightSwitch.SwitchLightmap")
        .Field("dayTexutres", &SwitchLightmap::dayTextures_)
        .Field("nightTextures", &SwitchLightmap::nightTextures_)
        .Field("bakedDayLightList", &SwitchLightmap::bakedDayLights_)
        .Field("bakedNightLightList", &SwitchLightmap::bakedNightLights_);
}

Ref<SwitchLightmap> SwitchLightmap::GetSwitchLightmap(const SceneObject& object) {
    return object.GetComponent<SwitchLightmap>();
}

bool SwitchLightmap::SwitchToDay() const {
    return SwitchTo(dayTextures_, "No day light map");
}

bool SwitchLightmap::SwitchToNight() const {
    return SwitchTo(nightTextures_, "No night light map");
}

void SwitchLightmap::OnStart() {
    for (const auto* lights : {&bakedDayLights_, &bakedNightLights_}) {
        for (const Ref<SceneObject> light : *lights) {
            Engine::Destroy(light);
        }
    }
}

bool SwitchLightmap::SwitchTo(const TextureSet& textures, std::string_view complaintIfEmpty) const {
    // Tested before the lengths are compared, because two empty sets would pass that comparison.
    if (textures.empty()) {
        Log::LogError(kLogTag, complaintIfEmpty);
        return false;
    }
    // Unequal sets would not fully undo each other: with 3 day and 2 night textures, going to
    // night would leave the third lightmap with its day texture.
    if (dayTextures_.size() != nightTextures_.size()) {
        Log::LogError(kLogTag,
                      "Day and night lightmap has different lightmap count, it is not allowed to switch");
        return false;
    }
    std::vector<Engine::Lightmap>& lightmaps = Engine::LightingSettings::Current().lightmaps;
    // Fewer textures than lightmaps is allowed: 2 textures for 3 lightmaps change the first two
    // and leave the third alone.
    if (textures.size() > lightmaps.size()) {
        throw IndexOutOfRange(
            Format("{0} textures for the scene's {1} lightmaps", textures.size(), lightmaps.size()));
    }
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Only the colour is replaced; whatever else the lightmap entry holds stays as it was.
        lightmaps[i].color = textures[i];
    }
    return true;
}

} // namespace Quarlow::G7::Render::DayNightSwitch
