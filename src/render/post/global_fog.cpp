/*
 * Feeds the fog shader its keywords, matrix, falloff line and colour. The type reaches the
 * material when it is set or when Init has made a new material. The rest is sent at draw time, so
 * changes to the public fields show in the next image.
 */
#include "render/post/global_fog.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {
namespace {

struct Properties {
    Engine::PropertyId clipToWorld = "_VPInverseMatrix";
    Engine::PropertyId info = "_FogInfo";
    Engine::PropertyId color = "_FogColor";
};

Matrix4x4 ClipToWorld(const Engine::Camera& camera) {
    const bool intoTexture = static_cast<bool>(camera.TargetTexture());
    const Matrix4x4 projection =
        Engine::Graphics::GpuProjectionMatrix(camera.ProjectionMatrix(), intoTexture);
    return (projection * camera.WorldToCameraMatrix()).Inverse();
}

} // namespace

Description<GlobalFog> GlobalFog::Describe() {
    return Engine::Declare<GlobalFog, PostProcessingBase>("Quarlow.GlobalFog")
        .Field("fogType", &GlobalFog::fogType_)
        .Field("fogColor", &GlobalFog::fogColor)
        .Field("start", &GlobalFog::start)
        .Field("end", &GlobalFog::end);
}

void GlobalFog::Init() {
    // The base makes the material first, since keywords set on the old one would be lost with it.
    PostProcessingBase::Init();
    SetCurrentFogType(fogType_);
}

void GlobalFog::SetCurrentFogType(FogType type) {
    fogType_ = type;
    // Before Init there may be no material; the stored type is then applied by Init.
    if (GetMaterial()) {
        SetFogKeywords(*GetMaterial(), type);
    }
}

void GlobalFog::Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                     Engine::Material& material) {
    static const Properties ids;
    if (fogType_ == FogType::Height || fogType_ == FogType::Distance) {
        material.SetMatrix(ids.clipToWorld, ClipToWorld(*Owner().GetComponent<Engine::Camera>()));
    }
    // With start 0 and end 300 the slope is -1/300 and the offset 1, so 150 gives 0.5. The two
    // must differ, as their difference is the divisor.
    const Vector2 falloff = LinearFogFalloff(start, end);
    material.SetVector(ids.info, {0, 0, falloff.x, falloff.y});
    material.SetColor(ids.color, fogColor);
    Engine::Graphics::Blit(source, destination, material);
}

} // namespace Quarlow
