#pragma once

#include "base/math/vector.h"

#include <string>

namespace Base {

/// A rotation. Angles are degrees, clockwise when seen from the tip of the axis; Euler angles apply about z,
/// then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion FromEuler(Vector3 degrees);
    static Quaternion FromEuler(float x, float y, float z) { return FromEuler(Vector3{x, y, z}); }
    /// The identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns z to `forward` and y as near to `up` as it can. The identity for a zero `forward`; the shortest
    /// turn to `forward` when `up` lies along it.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn from one direction to another; the identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Along the shorter arc, at constant speed; `t` is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Of the turn between the two, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    /// Each in [0, 360). Looking straight up or down, z is 0.
    Vector3 EulerAngles() const;
    /// Of a unit quaternion.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The identity for a quaternion that is next to zero.
    Quaternion Normalized() const;
    std::string ToString() const;
};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Equal to within about a sixth of a degree. A quaternion differs from its negation.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Dot(a, b) > 1 - 1e-6f;
}

/// The rotation `b` followed by `a`.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) {
    return a = a * b;
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 v) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = 2 * Cross(axis, v);
    return v + rotation.w * twice + Cross(axis, twice);
}

} // namespace Base
