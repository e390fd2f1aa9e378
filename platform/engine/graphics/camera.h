#pragma once

#include "base/math/matrix.h"
#include "base/math/ray.h"
#include "engine/graphics/command_buffer.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// The first two fill the target with the background colour; the others draw over what is there.
enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

constexpr auto EnumNames(CameraClearFlags) {
    using enum CameraClearFlags;
    return Enumerators<Skybox, SolidColor, Depth, Nothing>();
}

/// Flags.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

constexpr auto EnumNames(DepthTextureMode) {
    using enum DepthTextureMode;
    return Enumerators<None, Depth, DepthNormals>();
}

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// Looks along its object's forward axis, whatever the object's scale. An enabled camera renders once a
/// frame; rendering.h tells how.
///
/// Viewport points run from 0 to 1 across the view, and screen points over the pixels of the target, both
/// from the lower left. Their z is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    static Description<Camera> Describe();

    static constexpr std::string_view kMainTag = "MainCamera";

    /// The running camera, enabled first, whose object has the tag `kMainTag`; null without one.
    static Ref<Camera> Main();
    /// The camera that is rendering; null outside the render callbacks.
    static Ref<Camera> Current();
    /// The enabled cameras of active objects, as they were enabled. Not to be kept across callbacks.
    static std::span<const Ref<Camera>> Running();

    /// Renders now, even when disabled and from inside another camera's callbacks. Raises `InvalidOperation`
    /// from inside its own.
    void Render();

    /// Takes over the kind of projection, its two sizes and the clip planes.
    void CopyLensFrom(const Camera& other);

    /// Null is the screen.
    Ref<RenderTexture> TargetTexture() const { return target_; }
    void SetTargetTexture(Ref<RenderTexture> texture) { SetTarget({texture, texture}); }
    RenderTarget Target() const { return {target_, depthTarget_}; }
    void SetTarget(const RenderTarget& target);
    int PixelWidth() const;
    int PixelHeight() const;

    // Each of these follows the camera's settings until it is set, and again after a reset.

    /// Width over height.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    /// View space looks down its negative z axis.
    Matrix4x4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { view_ = matrix; }
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }
    /// From the world to the clip space outside which renderers are skipped.
    Matrix4x4 CullingMatrix() const;
    void SetCullingMatrix(const Matrix4x4& matrix) { culling_ = matrix; }

    /// The projection with a plane of view space for its near plane; points with `Dot(plane, point) >= 0`
    /// stay.
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    std::vector<std::shared_ptr<CommandBuffer>> CommandBuffers(CameraEvent event) const;

    bool orthographic = false;
    /// Half of the view's height, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;
    /// Cameras render in ascending order of this.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Black();
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    bool allowMsaa = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    Matrix4x4 CameraToWorldMatrix() const;
    Vector3 ViewportToCameraPoint(Vector3 viewport) const;

    AssetRef<RenderTexture> target_;
    AssetRef<RenderTexture> depthTarget_;
    std::optional<float> aspect_;
    std::optional<Matrix4x4> view_;
    std::optional<Matrix4x4> projection_;
    std::optional<Matrix4x4> culling_;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> commandBuffers_;
    bool rendering_ = false;
};

} // namespace Engine
