/*
 * Publishes the fog settings to the global shader values each frame, so edits show without a
 * restart. The keywords for the fog type are set first, then the scene's fog color if this
 * component controls it, and the height values only when the type is Height.
 */
#include "render/scene/fog_config.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/graphics/shader.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Quarlow {

Description<FogConfig> FogConfig::Describe() {
    return Engine::Declare<FogConfig, Component>("Quarlow.FogConfig")
        .OnePerObject()
        .Requires<Engine::Camera>()
        .Field("fogType", &FogConfig::fogType)
        .Field("startHeight", &FogConfig::startHeight)
        .Field("endHeight", &FogConfig::endHeight)
        .Field("densityForHeightExp", &FogConfig::densityForHeightExp)
        .Field("densityForHeightExp2", &FogConfig::densityForHeightExp2)
        .Field("useWorldPosHeightFog", &FogConfig::useWorldPosHeightFog)
        .Field("controlFogColor", &FogConfig::controlFogColor)
        .Field("fogColor", &FogConfig::fogColor);
}

void FogConfig::OnFrame() {
    SetFogKeywords(Engine::Shader::Globals(), fogType);
    // While this is off, the scene's fog color is left as it is, including one written here
    // earlier.
    if (controlFogColor) {
        Engine::LightingSettings::Current().fogColor = fogColor;
    }
    if (fogType == FogType::Height) {
        PublishHeightFog();
    }
}

void FogConfig::PublishHeightFog() const {
    static const Engine::PropertyId info = "_HeightFogInfo";
    static const Engine::PropertyId cameraOffset = "_cameraOffset";
    Engine::ShaderValues& globals = Engine::Shader::Globals();
    const Vector2 falloff = LinearFogFalloff(startHeight, endHeight);
    // The order is fixed by the shader: the squared exponential's density, the plain one's, then
    // the two linear falloff terms.
    globals.SetVector(info, {densityForHeightExp2, densityForHeightExp, falloff.x, falloff.y});
    // With world heights and a camera at y = 12 the offset is -12; otherwise it is 0.
    globals.SetFloat(cameraOffset, useWorldPosHeightFog ? -GetTransform().Position().y : 0);
}

} // namespace Quarlow
