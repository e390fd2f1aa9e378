#pragma once

#include "engine/graphics/rendering.h"
#include "render/scene/material_driver.h"
#include "render/scene/water_view.h"

namespace Quarlow::Render::Effect {

/// A flat surface, facing up its object's y axis. Before a camera draws it, it renders what that camera would
/// see mirrored in it and through it.
class RealTimeWater final : public MaterialDriver, public Engine::RendererListener {
public:
    static Description<RealTimeWater> Describe();

    /// Refractive water reflects too.
    enum class WaterMode { Simple, Reflective, Refractive };

    friend constexpr auto EnumNames(WaterMode) {
        using enum WaterMode;
        return Enumerators<Simple, Reflective, Refractive>();
    }

    /// Mirrors in the plane `Dot(plane, point) == 0`, whose normal is of unit length.
    static Matrix4x4 CalculateReflectionMatrix(Vector4 plane);

    WaterMode waterMode = WaterMode::Refractive;
    /// The side of both textures, in pixels.
    int textureSize = 256;
    /// How far above the surface the two images are cut off.
    float clipPlaneOffset = 0.07F;
    /// The layer "Water" is never seen.
    Engine::LayerMask reflectLayers = Engine::LayerMask::All();
    Engine::LayerMask refractLayers = Engine::LayerMask::All();
    /// What the two images do without, besides fog.
    bool disablePixelLights = true;
    bool disableShadow = true;
    bool disableMSAA = true;

    /// The ripples shift with the motion of the main camera, or else of the given one.
    bool useMainCameraForUnrealRefraction = true;
    Ref<Engine::Camera> usedForUnrealRefractionCamera;
    float refractionUVSpeedScale = 1;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnWillRenderObject(Engine::Camera& viewer) override;

    void FollowCamera();
    void RenderViews(Engine::Camera& viewer);
    void RenderReflection(Engine::Camera& viewer);
    void RenderRefraction(Engine::Camera& viewer);
    Engine::Camera& Prepare(WaterView& view, Engine::Camera& viewer, Engine::LayerMask layers) const;
    /// Keeps what lies above the surface for a side of 1, and below it for -1.
    Vector4 CameraSpacePlane(const Engine::Camera& camera, float side) const;
    void Show(Engine::PropertyId property, const WaterView& view) const;

    WaterView reflection_{"__WaterReflection", "Water Refl Camera id"};
    WaterView refraction_{"__WaterRefraction", "Water Refr Camera id"};
    Ref<Engine::Camera> followed_;
    Vector3 lastFollowedPosition_;
    /// How far the followed cameras have moved in all.
    Vector3 unrealRefractionOffset_;
};

} // namespace Quarlow::Render::Effect
