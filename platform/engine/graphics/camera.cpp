/*
 * Keeps the enabled cameras in order and turns a camera's settings into matrices, points and rays.
 * Enabling and disabling edit `running` and `places` together, and `Running` later closes the
 * gaps. World points pass through the view matrix and then the projection to reach viewport space,
 * and screen space is that scaled by the target's pixels; the way back solves the projection at a
 * known depth. A view or projection matrix that was set takes the place of the derived one
 * throughout.
 */
#include "engine/graphics/camera.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/graphics/rendering.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/transform.h"

#include <unordered_map>

namespace Engine {
namespace {

/// The enabled cameras in the order enabled, with an empty place for each one disabled since the last
/// `Camera::Running`, so that disabling many costs no more than enabling them.
std::vector<Ref<Camera>> running;
// The index in `running` of each enabled camera. Empty places count towards the index until
// `Running` closes them.
std::unordered_map<Ref<Camera>, std::size_t> places;
std::size_t vacated = 0;
Ref<Camera> current;

} // namespace

// The target texture goes through `SetTargetTexture`, so that the depth target changes with it.
Description<Camera> Camera::Describe() {
    return Declare<Camera, Component>("Engine.Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Field("allowMsaa", &Camera::allowMsaa)
        .Field("targetTexture", &Camera::target_, &Camera::SetTargetTexture)
        .OnePerObject();
}

// Walks the list without closing its gaps, hence the test for null before the owner is asked for
// its tag.
Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : running) {
        if (camera && camera->Owner().Tag() == kMainTag) {
            return camera;
        }
    }
    return nullptr;
}

Ref<Camera> Camera::Current() {
    return current;
}

std::span<const Ref<Camera>> Camera::Running() {
    if (vacated > 0) {
        // Erasing keeps the order but shifts what follows a gap, so every index is written anew.
        // With B of A, B, C disabled, the list goes from A, null, C to A, C, and the place of C
        // from 2 to 1.
        std::erase(running, Ref<Camera>());
        for (std::size_t i = 0; i < running.size(); ++i) {
            places[running[i]] = i;
        }
        vacated = 0;
    }
    return running;
}

void Camera::Render() {
    if (rendering_) {
        throw InvalidOperation(Format("the camera {0:q} cannot render while it renders", Name()));
    }
    const CallbackScope scope;
    rendering_ = true;
    // The capture makes this camera current at once and keeps the one before. If A's callbacks
    // render B, current goes from A to B and back to A, even when rendering B throws.
    const ScopeExit leave([this, outer = std::exchange(current, this)] {
        rendering_ = false;
        current = outer;
    });
    Rendering::RenderCamera(*this);
}

// An aspect or a matrix set on either camera is not copied; a projection set on this one still
// overrides the copied lens.
void Camera::CopyLensFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
}

void Camera::SetTarget(const RenderTarget& target) {
    // Both are held before either is dropped: the two may only change places.
    AssetRef<RenderTexture> color = target.color;
    depthTarget_ = target.depth;
    target_ = std::move(color);
}

int Camera::PixelWidth() const {
    return target_ ? target_->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return target_ ? target_->Height() : Screen::Height();
}

float Camera::Aspect() const {
    return aspect_.value_or(static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()));
}

// Each row holds an axis of the camera and the negated position along it. At (0, 0, -10) looking
// along +z, the third row is (0, 0, -1, -10), so the world's origin gets z = -10, which is 10
// units in front.
Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (view_) {
        return *view_;
    }
    const Transform& pose = GetTransform();
    const auto row = [&pose](Vector3 axis) { return ToVector4(axis, -Dot(axis, pose.Position())); };
    return Matrix4x4::FromRows(row(pose.Right()), row(pose.Up()), row(-pose.Forward()), {0, 0, 0, 1});
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (projection_) {
        return *projection_;
    }
    if (!orthographic) {
        return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    }
    // With a size of 5 and an aspect of 2 the view spans -10 to 10 across and -5 to 5 upwards.
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                            farClipPlane);
}

Matrix4x4 Camera::CullingMatrix() const {
    return culling_ ? *culling_ : ProjectionMatrix() * WorldToCameraMatrix();
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    Matrix4x4 projection = ProjectionMatrix();
    // The plane is scaled so that the far corner opposite it stays on the far plane.
    const Vector4 corner = projection.Inverse() * Vector4{Sign(clipPlane.x), Sign(clipPlane.y), 1, 1};
    // Near is where z + w = 0, and rows 2 and 3 now add up to the scaled plane, so its points land
    // there. At the corner w is 1 and the scaled plane gives 2, so z = 2 - 1 = 1, still far. The
    // x, y and w of a point do not change.
    projection.SetRow(2, clipPlane * (2 / Dot(clipPlane, corner)) - projection.Row(3));
    return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
    const Vector3 projected = ProjectionMatrix().MultiplyPoint(view);
    // Maps -1 to 0, 0 to 0.5 and 1 to 1. The depth comes from the view point, since the projected
    // z is no distance in world units.
    return {(projected.x + 1) / 2, (projected.y + 1) / 2, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return CameraToWorldMatrix().MultiplyPoint(ViewportToCameraPoint(viewport));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return Scale(viewport, ToVector3(ToVector2({PixelWidth(), PixelHeight()}), 1));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Two points one unit of depth apart give the direction. It is transformed as a vector, so that
// the camera's position does not enter it.
Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 start = ViewportToCameraPoint(ToVector3(viewport, nearClipPlane));
    const Vector3 further = ViewportToCameraPoint(ToVector3(viewport, nearClipPlane + 1));
    const Matrix4x4 toWorld = CameraToWorldMatrix();
    return {toWorld.MultiplyPoint(start), toWorld.MultiplyVector(further - start)};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(ToVector3(screen)).Xy());
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (!buffer) {
        throw ArgumentNull("the command buffer is null");
    }
    commandBuffers_.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    // Removes every entry of this pair, however often it was added; the same buffer at another
    // event stays.
    std::erase(commandBuffers_, std::pair(event, buffer));
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::CommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandBuffer>> buffers;
    for (const auto& [when, buffer] : commandBuffers_) {
        if (when == event) {
            buffers.push_back(buffer);
        }
    }
    return buffers;
}

void Camera::OnEnable() {
    // A camera already in the list keeps its place. One enabled again after `OnDisable` goes to
    // the end, even while its old place is still empty.
    if (places.try_emplace(this, running.size()).second) {
        running.emplace_back(this);
    }
}

void Camera::OnDisable() {
    if (const auto place = places.find(this); place != places.end()) {
        // Emptied, not erased, so that the indices of the other cameras stay valid.
        running[place->second] = nullptr;
        places.erase(place);
        ++vacated;
    }
}

// The z scale of -1 turns the object's forward, +z, into the view's -z.
Matrix4x4 Camera::CameraToWorldMatrix() const {
    return view_ ? view_->Inverse()
                 : Matrix4x4::Trs(GetTransform().Position(), GetTransform().Rotation(), {1, 1, -1});
}

/// The point lies on one plane for each viewport axis, and at a known depth. Unlike an inverse of the
/// projection, this loses no precision to a distant far plane, and ignores an oblique near one.
Vector3 Camera::ViewportToCameraPoint(Vector3 viewport) const {
    const Matrix4x4 projection = ProjectionMatrix();
    // A clip x of (2 * viewport.x - 1) * w makes the dot product of this row and the point zero.
    // With z known, two equations in x and y remain, solved by determinants. For an orthographic
    // size of 5, an aspect of 2 and the viewport point (1, 0.5), a is (0.1, 0, 0, -1), and x comes
    // out as 10.
    const Vector4 a = projection.Row(0) - projection.Row(3) * (2 * viewport.x - 1);
    const Vector4 b = projection.Row(1) - projection.Row(3) * (2 * viewport.y - 1);
    const float z = -viewport.z;
    const float restA = -(a.z * z + a.w);
    const float restB = -(b.z * z + b.w);
    const float determinant = a.x * b.y - a.y * b.x;
    // A determinant that is zero, subnormal, infinite or not a number gives no usable quotient;
    // the point on the view axis at that depth stands in.
    if (!std::isnormal(determinant)) {
        return {0, 0, z};
    }
    return {(restA * b.y - a.y * restB) / determinant, (a.x * restB - restA * b.x) / determinant, z};
}

} // namespace Engine
