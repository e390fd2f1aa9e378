#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightmapsMode { NonDirectional, CombinedDirectional };

constexpr auto EnumNames(LightmapsMode) {
    return Enumerators<LightmapsMode::NonDirectional, LightmapsMode::CombinedDirectional>();
}

struct Lightmap {
    static Description<Lightmap> Describe();

    AssetRef<Texture2D> color;
    AssetRef<Texture2D> direction;
};

/// Only stored.
struct LightingSettings {
    static Description<LightingSettings> Describe();

    /// Those in effect. Main thread only.
    static LightingSettings& Current();

    Color ambientLight = Color::Gray();
    bool fog = false;
    Color fogColor = Color::Gray();
    /// World units from the camera.
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    /// By `Renderer::lightmapIndex`.
    std::vector<Lightmap> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
};

/// How a scene states its lighting: the settings take effect when this wakes.
class SceneLighting final : public Component {
public:
    static Description<SceneLighting> Describe();

    LightingSettings settings;

private:
    void OnWake() override { LightingSettings::Current() = settings; }
};

} // namespace Engine
