/*
 * Describes the lighting records for loading and holds the one set of settings in effect. A
 * `SceneLighting` component copies its whole `settings` over that set when it wakes, so the last
 * to wake decides.
 */
#include "engine/graphics/scene_lighting.h"

#include "base/immortal.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<Lightmap> Lightmap::Describe() {
    return DeclareRecord<Lightmap>()
        .Field("color", &Lightmap::color)
        .Field("direction", &Lightmap::direction);
}

Description<LightingSettings> LightingSettings::Describe() {
    return DeclareRecord<LightingSettings>()
        .Field("ambientLight", &LightingSettings::ambientLight)
        .Field("fog", &LightingSettings::fog)
        .Field("fogColor", &LightingSettings::fogColor)
        .Field("fogStartDistance", &LightingSettings::fogStartDistance)
        .Field("fogEndDistance", &LightingSettings::fogEndDistance)
        .Field("lightmaps", &LightingSettings::lightmaps)
        .Field("lightmapsMode", &LightingSettings::lightmapsMode);
}

// One object shared by all callers, who get a reference and so change the settings in place. Later
// edits to a component's `settings` do not reach it, since waking made a copy.
LightingSettings& LightingSettings::Current() {
    return Immortal<LightingSettings>();
}

Description<SceneLighting> SceneLighting::Describe() {
    return Declare<SceneLighting, Component>("Engine.SceneLighting")
        .Field("settings", &SceneLighting::settings)
        .OnePerObject();
}

} // namespace Engine
