/*
 * Makes rotations from angles, axes and directions, and reads angles back out of them.
 * Trigonometry and the normalising of directions run in GLM's double-precision types, with
 * `FromGlm` narrowing the result to float at the end. Zero directions are caught before GLM would
 * normalise them.
 */
#include "base/math/quaternion.h"

#include "base/format.h"

#include <glm/gtc/quaternion.hpp>

namespace Base {
namespace {

// Working in double precision and rounding once keeps round angles round.
glm::dquat ToGlm(Quaternion q) {
    // The GLM constructor takes w first, while the fields here keep it last.
    return {q.w, q.x, q.y, q.z};
}

glm::dvec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(const glm::dquat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

// The axis must not be zero. `AngleAxis` tests for that, and `FromEuler` passes unit axes.
glm::dquat Turn(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(double{degrees}), glm::normalize(ToGlm(axis)));
}

/// Rounding noise around zero reads as 0, not as almost 360.
float DegreesInTurn(double radians) {
    const double degrees = glm::degrees(radians);
    if (std::fabs(degrees) < 5e-5) {
        return 0;
    }
    // -90 becomes 270. Floats just below 360 are about 3e-5 apart, so a value past the cut-off
    // above cannot round up to 360.
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    // The rightmost factor acts first. `EulerAngles` undoes exactly this order, so the two must
    // change together.
    return FromGlm(Turn(degrees.y, Vector3::Up()) * Turn(degrees.x, Vector3::Right()) *
                   Turn(degrees.z, Vector3::Forward()));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    return axis == Vector3::Zero() ? Identity() : FromGlm(Turn(degrees, axis));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    // Normalising first makes this a test of direction and not of length. Without the branch, the
    // x axis below could come from a zero cross product.
    if (Cross(up.Normalized(), forward.Normalized()) == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), forward);
    }
    const glm::dvec3 zAxis = glm::normalize(ToGlm(forward));
    const glm::dvec3 xAxis = glm::normalize(glm::cross(ToGlm(up), zAxis));
    // y is rebuilt from the other two axes, so `up` need not be at right angles to `forward`.
    return FromGlm(glm::quat_cast(glm::dmat3(xAxis, glm::cross(zAxis, xAxis), zAxis)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    if (from == Vector3::Zero() || to == Vector3::Zero()) {
        return Identity();
    }
    // For opposite directions GLM picks an axis at right angles to the first.
    return FromGlm(glm::dquat(glm::normalize(ToGlm(from)), glm::normalize(ToGlm(to))));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(glm::normalize(ToGlm(a)), glm::normalize(ToGlm(b)), double{Clamp01(t)}));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const glm::dquat turn = glm::conjugate(ToGlm(a)) * ToGlm(b);
    // A quaternion and its negation are the same rotation. With w = -0.5 the absolute value gives
    // 120 degrees instead of 240.
    return DegreesInTurn(2 * std::atan2(std::hypot(turn.x, turn.y, turn.z), std::fabs(turn.w)));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Here turns about y and z share one axis, so the whole turn is reported as y.
    if (level < 1e-5) {
        return {forward.y < 0 ? 90.0f : 270.0f, DegreesInTurn(std::atan2(-right.z, right.x)), 0};
    }
    return {DegreesInTurn(std::atan2(-forward.y, level)), DegreesInTurn(std::atan2(forward.x, forward.z)),
            DegreesInTurn(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kVectorEpsilon ? Quaternion{x / length, y / length, z / length, w / length} : Identity();
}

std::string Quaternion::ToString() const {
    return Format("({0:0.00000}, {1:0.00000}, {2:0.00000}, {3:0.00000})", x, y, z, w);
}

} // namespace Base
