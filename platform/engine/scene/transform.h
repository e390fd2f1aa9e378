#pragma once

#include "base/enum_names.h"
#include "base/math/matrix.h"
#include "base/math/quaternion.h"
#include "base/math/vector.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class Space { World, Self };

constexpr auto EnumNames(Space) {
    return Enumerators<Space::World, Space::Self>();
}

/// The pose of a scene object, relative to its parent. World values are computed on demand and kept until
/// something above them changes.
class Transform : public Component {
public:
    static Description<Transform> Describe();

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    /// Degrees, read back in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
    /// The world scale along its own axes; any shear is lost.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    const Matrix4x4& LocalToWorldMatrix() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    /// An axis of scale 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Directions are rotated, never scaled.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    /// Differs from its last value whenever the world pose may have changed, for those who cache it.
    std::uint32_t PoseVersion() const { return World().version; }

    /// The transform of the owner's parent; null for a root.
    Ref<Transform> Parent() const;

protected:
    /// For a subclass whose `LocalPosition` has changed by other means than `SetLocalPosition`.
    void InvalidateWorldPose();
    /// The owner has another parent, or the parent another transform. No callback has run yet, and a
    /// world pose that is to be kept is set afterwards.
    virtual void OnRelinked() {}
    /// The world pose that was last read may no longer hold.
    virtual void OnWorldPoseInvalidated() {}

private:
    friend class SceneObject;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    struct WorldPose {
        Matrix4x4 matrix;
        Quaternion rotation;
        Vector3 position;
        std::uint32_t version = 0;
    };

    void Dispose() override;
    const WorldPose& World() const {
        if (stale_) {
            ComputeWorldPose();
        }
        return world_;
    }
    /// Computes the stale poses above it too.
    void ComputeWorldPose() const;
    /// For a parent whose pose is fresh.
    void ComputeOwnWorldPose() const;
    void SetWorldPose(const Pose& pose);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    mutable WorldPose world_;
    /// When set, it is set in every descendant too.
    mutable bool stale_ = true;
};

} // namespace Engine
