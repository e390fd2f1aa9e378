/*
 * Draws water by rendering the scene again for each camera that is about to see it, mirrored and,
 * in refractive mode, also from below the surface. OnWillRenderObject runs RenderViews, whose two
 * passes each set up a helper camera from the viewer, render it and put its texture on the driven
 * material. Apart from that, OnFrame scrolls the waves and shifts the ripples with a followed
 * camera. Quality settings, fog and culling are global, so they are changed only for the length of
 * the extra renders.
 */
#include "render/scene/real_time_water.h"

#include "base/scoped_value.h"
#include "core/helpers/shader_property_ids.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "engine/toolkit/canvas/canvas.h"

namespace Quarlow::Render::Effect {
namespace {

using Common::ShaderPropertyIDs;
using Engine::Camera;
using Engine::QualitySettings;

constexpr int kWaterLayer = 4;

/// Set while any water renders its images. The waters seen in them are drawn with the images that they have.
bool insideWater = false;

void ScrollWaves(Engine::Material& material) {
    const float scale = material.GetFloat(ShaderPropertyIDs::WaveScale());
    const Vector4 scales{scale, scale, 0.4F * scale, 0.45F * scale};
    const Vector4 speeds = Scale(material.GetVector(ShaderPropertyIDs::WaveSpeed()), scales);
    const double time = Engine::Scenes::TimeSinceLoad() / 20;
    Vector4 offsets;
    for (int axis = 0; axis < 4; ++axis) {
        // Whole turns are dropped in double precision, which keeps the offset between -0.5 and 0.5
        // and exact enough however long the scene runs. With a wave scale of 0.05, a speed of 9
        // and 100 seconds, 5 * 0.45 = 2.25 becomes 0.25.
        offsets[axis] = static_cast<float>(std::remainder(time * speeds[axis], 1.0));
    }
    material.SetVector(ShaderPropertyIDs::WaveOffset(), offsets);
    material.SetVector(ShaderPropertyIDs::WaveScale4(), scales);
}

void SetModeKeywords(RealTimeWater::WaterMode mode) {
    using enum RealTimeWater::WaterMode;
    // The keywords are global and exactly one is on, so each water sets them again before it is
    // drawn.
    Engine::ShaderValues& globals = Engine::Shader::Globals();
    globals.SetKeyword("WATER_SIMPLE", mode == Simple);
    globals.SetKeyword("WATER_REFLECTIVE", mode == Reflective);
    globals.SetKeyword("WATER_REFRACTIVE", mode == Refractive);
}

} // namespace

Description<RealTimeWater> RealTimeWater::Describe() {
    return Engine::Declare<RealTimeWater, MaterialDriver>("Quarlow.Render.Effect.RealTimeWater")
        .Field("waterMode", &RealTimeWater::waterMode)
        .Field("disablePixelLights", &RealTimeWater::disablePixelLights)
        .Field("textureSize", &RealTimeWater::textureSize)
        .Field("clipPlaneOffset", &RealTimeWater::clipPlaneOffset)
        .Field("reflectLayers", &RealTimeWater::reflectLayers)
        .Field("refractLayers", &RealTimeWater::refractLayers)
        .Field("disableShadow", &RealTimeWater::disableShadow)
        .Field("disableMSAA", &RealTimeWater::disableMSAA)
        .Field("useMainnCameraForUnrealRefraction", &RealTimeWater::useMainCameraForUnrealRefraction)
        .Field("usedForUnrealRefractionCamera", &RealTimeWater::usedForUnrealRefractionCamera)
        .Field("refractionUVSpeedScale", &RealTimeWater::refractionUVSpeedScale);
}

Matrix4x4 RealTimeWater::CalculateReflectionMatrix(Vector4 plane) {
    Matrix4x4 matrix;
    for (int row = 0; row < 3; ++row) {
        // Subtracts twice the distance to the plane along its normal. For the plane y = 3, given
        // as (0, 1, 0, -3), the second row becomes (0, -1, 0, 6), which takes a point at y = 5 to
        // y = 1.
        matrix.SetRow(row, matrix.Row(row) - 2 * plane[row] * plane);
    }
    return matrix;
}

void RealTimeWater::OnWake() {
    // The base class fetches the material; without this call DrivenMaterial would stay null.
    MaterialDriver::OnWake();
    // Records the starting position, so that the first frame adds only the motion since waking.
    FollowCamera();
}

void RealTimeWater::OnFrame() {
    static const Engine::PropertyId refractionOffset = "_RefractionOffset";
    FollowCamera();
    if (Engine::Material* material = DrivenMaterial()) {
        ScrollWaves(*material);
        // Only x and z are passed on below, so vertical camera motion does not move the ripples.
        const Vector3 shift = unrealRefractionOffset_ * 100 * refractionUVSpeedScale;
        material->SetVector(refractionOffset, {shift.x, shift.z, 0, 0});
    }
}

void RealTimeWater::OnDisable() {
    reflection_.Release();
    refraction_.Release();
}

void RealTimeWater::OnWillRenderObject(Camera& viewer) {
    // Water on a layer other than kWaterLayer can appear in these views, and would otherwise start
    // views of its own, without end.
    if (!insideWater) {
        const ScopedValue inside(insideWater, true);
        RenderViews(viewer);
        SetModeKeywords(waterMode);
    }
}

void RealTimeWater::FollowCamera() {
    const Ref<Camera> main = useMainCameraForUnrealRefraction ? Camera::Main() : nullptr;
    const Ref<Camera> camera = main ? main : usedForUnrealRefractionCamera;
    if (!camera) {
        return;
    }
    const Vector3 position = camera->GetTransform().Position();
    // Motion counts only while the camera stays the same. Going from x = 10 to 12 adds 2, but a
    // switch to another camera at x = 500 adds nothing, so the ripples do not jump.
    if (camera == followed_) {
        unrealRefractionOffset_ += position - lastFollowedPosition_;
    }
    followed_ = camera;
    lastFollowedPosition_ = position;
}

void RealTimeWater::RenderViews(Camera& viewer) {
    // These guards put the old values back when the function returns, so the viewer's own render
    // is not affected.
    const ScopedValue lights(QualitySettings::pixelLightCount,
                             disablePixelLights ? 0 : QualitySettings::pixelLightCount);
    const ScopedValue shadows(QualitySettings::shadows,
                              disableShadow ? Engine::ShadowQuality::Disable : QualitySettings::shadows);
    const ScopedValue fog(Engine::LightingSettings::Current().fog, false);
    // Swaps in an empty signal, so that the extra renders do not set off the canvas callbacks.
    const ScopedValue canvasRebuilds(Engine::Canvas::BeforeCanvases(), Signal<>());

    // Relies on the order of the enumerators: Refractive comes after Reflective and so reflects
    // too.
    if (waterMode >= WaterMode::Reflective) {
        RenderReflection(viewer);
    }
    // The callbacks of the first render may have removed either.
    if (waterMode == WaterMode::Refractive && IsActiveAndEnabled() && viewer.IsAlive()) {
        RenderRefraction(viewer);
    }
}

void RealTimeWater::RenderReflection(Camera& viewer) {
    static const Engine::PropertyId property = "_ReflectionTex";
    const Vector3 normal = GetTransform().Up();
    // The plane is raised by the offset along the normal: a surface at y = 2 with an offset of
    // 0.07 mirrors at y = 2.07.
    const Matrix4x4 mirror = CalculateReflectionMatrix(
        ToVector4(normal, -Dot(normal, GetTransform().Position()) - clipPlaneOffset));

    Camera& camera = Prepare(reflection_, viewer, reflectLayers);
    // Points are mirrored in the world first and then seen from the viewer. This must be set
    // before the next line, because CameraSpacePlane reads the camera's matrix.
    camera.SetWorldToCameraMatrix(viewer.WorldToCameraMatrix() * mirror);
    camera.SetProjectionMatrix(viewer.CalculateObliqueMatrix(CameraSpacePlane(camera, 1)));

    const Vector3 eye = viewer.GetTransform().Position();
    const Vector3 angles = viewer.GetTransform().EulerAngles();
    camera.GetTransform().SetPosition(mirror.MultiplyPoint(eye));
    camera.GetTransform().SetEulerAngles({-angles.x, angles.y, angles.z});
    // Mirroring reverses the winding of triangles, so front faces would be culled without this.
    // Negating the current value also works when culling is already inverted.
    const ScopedValue winding(Engine::Graphics::invertCulling, !Engine::Graphics::invertCulling);
    camera.Render();
    // Callbacks during the render may have destroyed the camera.
    if (camera.IsAlive()) {
        camera.GetTransform().SetPosition(eye);
    }
    Show(property, reflection_);
}

void RealTimeWater::RenderRefraction(Camera& viewer) {
    static const Engine::PropertyId property = "_RefractionTex";
    Camera& camera = Prepare(refraction_, viewer, refractLayers);
    camera.SetWorldToCameraMatrix(viewer.WorldToCameraMatrix());
    camera.SetProjectionMatrix(viewer.CalculateObliqueMatrix(CameraSpacePlane(camera, -1)));
    // Culls with the viewer's ordinary frustum, since the oblique projection above bends the far
    // plane.
    camera.SetCullingMatrix(viewer.ProjectionMatrix() * viewer.WorldToCameraMatrix());
    camera.GetTransform().SetPosition(viewer.GetTransform().Position());
    camera.GetTransform().SetRotation(viewer.GetTransform().Rotation());
    camera.Render();
    Show(property, refraction_);
}

Camera& RealTimeWater::Prepare(WaterView& view, Camera& viewer, Engine::LayerMask layers) const {
    Camera& camera = view.Prepare(*this, viewer, textureSize);
    camera.allowMsaa = !disableMSAA;
    // Leaves the water layer out of both views, whatever layers were chosen.
    camera.cullingMask = layers & ~Engine::LayerMask::Of(kWaterLayer);
    return camera;
}

Vector4 RealTimeWater::CameraSpacePlane(const Camera& camera, float side) const {
    const Matrix4x4 toCamera = camera.WorldToCameraMatrix();
    const Vector3 up = GetTransform().Up();
    const Vector3 point = toCamera.MultiplyPoint(GetTransform().Position() + up * clipPlaneOffset);
    const Vector3 normal = toCamera.MultiplyVector(up).Normalized() * side;
    // For a surface at y = 2, an offset of 0.07 and an identity camera matrix, side 1 gives (0, 1,
    // 0, -2.07) and side -1 gives (0, -1, 0, 2.07): the same plane, facing the other way.
    return ToVector4(normal, -Dot(point, normal));
}

void RealTimeWater::Show(Engine::PropertyId property, const WaterView& view) const {
    // The material is shared, so it holds the texture of whichever water showed its view last.
    if (Engine::Material* material = DrivenMaterial()) {
        material->SetTexture(property, view.Texture());
    }
}

} // namespace Quarlow::Render::Effect
