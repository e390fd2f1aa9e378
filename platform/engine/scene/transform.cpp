/*
 * Stores each pose relative to its parent and derives world values on demand. A local setter marks
 * the transform and its descendants stale, and the next world read recomputes from the highest
 * stale ancestor down. World setters convert their value through the parent and then call the
 * local setters, so that invalidation takes one path.
 */
#include "engine/scene/transform.h"

#include "base/format.h"
#include "base/small_stack.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {
namespace {

// Shared by all transforms, so that each recomputed pose gets a number of its own until the
// counter wraps. It is raised before use, which leaves 0 to a pose never computed.
std::uint32_t lastPoseVersion = 0;

/// Undoes a scale. What a scale of 0 flattened cannot be recovered, and gives 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

/// Calls `step(const Transform&)` for each transform from the highest one that `climb(const Transform&)`
/// lets it reach down to `from`, which comes last. An explicit stack, since content chooses how deep a tree
/// goes; the usual few levels need no allocation.
template <class Climb, class Step>
void DownTo(const Transform& from, const Climb& climb, const Step& step) {
    std::array<const Transform*, 16> few{};
    std::size_t fewCount = 0;
    std::vector<const Transform*> more;
    for (const Transform* transform = &from; transform;) {
        if (fewCount < few.size()) {
            few[fewCount++] = transform;
        } else {
            more.push_back(transform);
        }
        const Ref<Transform> parent = transform->Parent();
        transform = parent && climb(*parent) ? parent.Get() : nullptr;
    }
    // The climb filled `few` first, so `more` holds the higher ancestors and runs before it, from
    // its end. Of 20 levels, `more` has the top 4.
    for (auto transform = more.rbegin(); transform != more.rend(); ++transform) {
        step(**transform);
    }
    for (std::size_t i = fewCount; i > 0; --i) {
        step(*few[i - 1]);
    }
}

} // namespace

Description<Transform> Transform::Describe() {
    return Declare<Transform, Component>("Engine.Transform")
        .Field("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Field("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    InvalidateWorldPose();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Unit length keeps the products down the tree pure rotations.
    localRotation_ = rotation.Normalized();
    InvalidateWorldPose();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    InvalidateWorldPose();
}

void Transform::SetPosition(Vector3 position) {
    const Ref<Transform> parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Ref<Transform> parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    if (!Parent()) {
        return localScale_;
    }
    // Carries a local axis through the whole matrix and turns the result back into this
    // transform's own frame. The part along the axis is its scale, and the rest, which is shear,
    // is dropped. Without rotation, a parent scale of 2 and a local 3 give 6.
    const auto stretched = [this](Vector3 axis) {
        return InverseTransformDirection(LocalToWorldMatrix().MultiplyVector(axis));
    };
    return {stretched(Vector3::Right()).x, stretched(Vector3::Up()).y, stretched(Vector3::Forward()).z};
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space space) {
    const Quaternion turn = Quaternion::FromEuler(degrees);
    // A turn on the right is about the transform's own axes, one on the left about the world's.
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    if (target != Position()) {
        SetRotation(Quaternion::LookRotation(target - Position(), up));
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 point = world;
    // Undoes one level at a time from the root down, as a matrix with a zero scale has no inverse.
    // A root at x = 10 with scale 2 takes world x = 14 to (14 - 10) / 2 = 2.
    DownTo(
        *this, [](const Transform&) { return true; },
        [&point](const Transform& transform) {
            point = Unscale(transform.localRotation_.Inverse() * (point - transform.LocalPosition()),
                            transform.localScale_);
        });
    return point;
}

Ref<Transform> Transform::Parent() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::InvalidateWorldPose() {
    // Several changes between two world reads thus cost one walk and one callback for each
    // transform.
    if (std::exchange(stale_, true)) {
        return;
    }
    OnWorldPoseInvalidated();
    // Parents first, and children in their order. A stale transform has only stale descendants, so the walk
    // ends there. An explicit stack, since content chooses how deep a tree goes.
    Base::SmallStack<Ref<SceneObject>> pending;
    const auto pushChildren = [&pending](const Transform& parent) {
        const std::span<const Ref<SceneObject>> children = parent.Owner().Children();
        // Pushed in reverse, so that the first child is popped first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.Push(*child);
        }
    };
    pushChildren(*this);
    while (!pending.Empty()) {
        Transform& transform = pending.Pop()->GetTransform();
        if (std::exchange(transform.stale_, true)) {
            continue;
        }
        transform.OnWorldPoseInvalidated();
        pushChildren(transform);
    }
}

void Transform::ComputeWorldPose() const {
    // Climbs only while the parent is stale, and builds on the first fresh pose. A stale transform
    // above a fresh one would be missed, which is why invalidation must reach every descendant.
    DownTo(
        *this, [](const Transform& above) { return above.stale_; },
        [](const Transform& transform) { transform.ComputeOwnWorldPose(); });
}

void Transform::ComputeOwnWorldPose() const {
    // Read through the virtual getter, since a subclass may supply its own position.
    const Vector3 position = LocalPosition();
    WorldPose pose{Matrix4x4::Trs(position, localRotation_, localScale_), localRotation_, position,
                   ++lastPoseVersion};
    if (const Ref<Transform> parent = Parent()) {
        const WorldPose& above = parent->world_; // Fresh: the poses above were computed first.
        pose.matrix = above.matrix * pose.matrix;
        pose.rotation = above.rotation * pose.rotation;
        pose.position = above.matrix.MultiplyPoint(position);
    }
    world_ = pose;
    stale_ = false;
}

void Transform::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // With a local scale of one, `LossyScale` measures what the ancestors contribute, and dividing
    // by it gives the local scale: 6 under a parent of 2 becomes 3. The rotation must be set
    // before this, because the measurement is along the final axes.
    SetLocalScale(Vector3::One());
    SetLocalScale(Unscale(pose.scale, LossyScale()));
}

void Transform::Dispose() {
    // Only logs, because the walks above take each object's transform by reference and have no
    // case for an object without one.
    EngineLog::Error(Format("the transform of {0:q} cannot be destroyed without its object", Owner().Path()));
}

} // namespace Engine
