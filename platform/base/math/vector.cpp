/*
 * Normalises, steps, indexes and formats vectors, and measures the angles between them. Two
 * templates carry the rules for normalising and stepping, so the public methods of each size only
 * forward to them. Axis access looks up a member pointer in a table and applies it to the vector.
 * Flat angles are measured as spatial ones, and the signed angle adds a sign to that result.
 */
#include "base/math/vector.h"

#include "base/errors.h"
#include "base/format.h"

#include <algorithm>
#include <array>

namespace Base {
namespace {

// The comparison also fails for a NaN length, so such a vector gives zero as well.
template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = v.Magnitude();
    return length > kVectorEpsilon ? v / length : Vector::Zero();
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const Vector offset = to - from;
    const float distance = offset.Magnitude();
    // From 0 towards 10, a step of 3 gives 3 and a step of 12 lands exactly on `to`. The test for
    // 0 matters when `maxStep` is negative: it prevents 0 / 0 for points that coincide. Otherwise
    // a negative step moves away from `to`.
    return distance == 0 || distance <= maxStep ? to : from + offset / distance * maxStep;
}

// The order in these tables defines the axis numbers: 0 is x, 1 is y, and so on.
constexpr std::array kAxes2{&Vector2::x, &Vector2::y};
constexpr std::array kAxes3{&Vector3::x, &Vector3::y, &Vector3::z};
constexpr std::array kAxes4{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

} // namespace

Vector2 Vector2::Normalized() const {
    return UnitOrZero(*this);
}

std::string Vector2::ToString() const {
    return Format("({0:0.00}, {1:0.00})", x, y);
}

float& Vector2::operator[](int axis) {
    return this->*At(kAxes2, axis);
}

float Vector2::operator[](int axis) const {
    return this->*At(kAxes2, axis);
}

Vector3 Vector3::Normalized() const {
    return UnitOrZero(*this);
}

std::string Vector3::ToString() const {
    return Format("({0:0.00}, {1:0.00}, {2:0.00})", x, y, z);
}

float& Vector3::operator[](int axis) {
    return this->*At(kAxes3, axis);
}

float Vector3::operator[](int axis) const {
    return this->*At(kAxes3, axis);
}

Vector4 Vector4::Normalized() const {
    return UnitOrZero(*this);
}

std::string Vector4::ToString() const {
    return Format("({0:0.00}, {1:0.00}, {2:0.00}, {3:0.00})", x, y, z, w);
}

float& Vector4::operator[](int axis) {
    return this->*At(kAxes4, axis);
}

float Vector4::operator[](int axis) const {
    return this->*At(kAxes4, axis);
}

float Vector2Int::Magnitude() const {
    // Squaring happens in float, because 50000 * 50000 would already overflow an int.
    return ToVector2(*this).Magnitude();
}

std::string Vector2Int::ToString() const {
    return Format("({0}, {1})", x, y);
}

Vector2 Min(Vector2 a, Vector2 b) {
    // If either value is NaN the comparison fails and the one from `a` is kept; `Max` behaves
    // alike.
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(ToVector3(from), ToVector3(to));
}

float Angle(Vector3 from, Vector3 to) {
    // The product of the lengths is tested, not each length: 1e-8 and 1e-8 give 1e-16, and so 0
    // degrees. The cap in the return below absorbs rounding that would lift a half turn above 180.
    if (from.Magnitude() * to.Magnitude() < 1e-15f) {
        return 0;
    }
    // Unlike the arc cosine, this stays accurate for small angles.
    return std::min(std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * kRadToDeg, 180.0f);
}

float SignedAngle(Vector2 from, Vector2 to) {
    // `Sign` gives 1 for zero, so opposite vectors read as 180 and not as 0. From right to up the
    // term is 1 * 1 - 0 * 0, which gives +90.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

} // namespace Base
