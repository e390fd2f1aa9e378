/*
 * Defines float vectors of two, three and four axes and an integer pair for cells, with the
 * arithmetic, products, blends and conversions that join them. They are plain values: compound
 * operators are written through the binary ones, and float lengths, distances and equality all
 * rest on the squared length. Float vectors compare with a tolerance, whereas the integer pair
 * compares exactly and can serve as a hash key. Clamping and rounding are left to the scalar
 * functions, so the vector forms inherit their limits and their treatment of NaN.
 */
#pragma once

#include "base/keyed_hash.h"
#include "base/math/scalar.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Base {

/// Vectors closer together than this are equal.
inline constexpr float kVectorEpsilon = 1e-5f;
// The square of `kVectorEpsilon`, which lets equality compare squared lengths without a square
// root and stay `constexpr`. The two constants must change together.
inline constexpr float kVectorSqrEpsilon = 1e-10f;

// A point, offset or direction in the plane, with y up. It is an aggregate, so the order of the
// fields is also the order of values in braces.
struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    // Enough for comparing lengths, without the root. The squares overflow to infinity once a
    // component passes about 1.8e19, and `Magnitude` inherits that.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector no longer than `kVectorEpsilon`.
    Vector2 Normalized() const;
    std::string ToString() const;

    /// Raises `IndexOutOfRange` for an axis that the vector lacks.
    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no test for zero: a zero divisor gives infinities, or NaN where the component is
    // zero too.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Lets the scalar stand on the left, as in `2 * Cross(axis, v)`.
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // (0, 0) equals (0.000005, 0) but not (0.00002, 0). The relation is not transitive, as small
    // gaps can add up to a large one, so it does not suit hash keys. A vector with a NaN or
    // infinite component does not even equal itself.
    constexpr bool operator==(const Vector2& v) const {
        return (*this - v).SqrMagnitude() < kVectorSqrEpsilon;
    }
};

/// Space is left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    // The axis that `Quaternion::LookRotation` turns to the wanted direction.
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector no longer than `kVectorEpsilon`.
    Vector3 Normalized() const;
    constexpr Vector2 Xy() const { return {x, y}; }
    std::string ToString() const;

    /// Raises `IndexOutOfRange` for an axis that the vector lacks.
    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    // The tolerance applies to the whole offset: 0.000008 on one axis passes, but on two axes the
    // squares add up to 1.28e-10 and the vectors differ.
    constexpr bool operator==(const Vector3& v) const {
        return (*this - v).SqrMagnitude() < kVectorSqrEpsilon;
    }
};

// Carries homogeneous coordinates for matrices and the four channels of a colour. By default w is
// 0, so converting code must set it to 1 for a point.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector no longer than `kVectorEpsilon`.
    Vector4 Normalized() const;
    constexpr Vector2 Xy() const { return {x, y}; }
    // Drops w without dividing by it; `Matrix4x4::MultiplyPoint` does that division itself.
    constexpr Vector3 Xyz() const { return {x, y, z}; }
    std::string ToString() const;

    /// Raises `IndexOutOfRange` for an axis that the vector lacks.
    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    // Colours compare through this test and matrices apply it to each column, so a change of
    // tolerance reaches both.
    constexpr bool operator==(const Vector4& v) const {
        return (*this - v).SqrMagnitude() < kVectorSqrEpsilon;
    }
};

/// A cell or a pixel.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Right() { return {1, 0}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }

    float Magnitude() const;
    std::string ToString() const;

    // Plain int arithmetic: a result outside the range of int is undefined, so coordinates must
    // stay clear of the limits.
    constexpr Vector2Int operator+(Vector2Int v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2Int operator-(Vector2Int v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int& operator+=(Vector2Int v) { return *this = *this + v; }
    constexpr Vector2Int& operator-=(Vector2Int v) { return *this = *this - v; }
    // Exact, as a hash key needs: equal cells must hash alike.
    constexpr bool operator==(const Vector2Int&) const = default;
};

// Float holds each whole number exactly up to 16777216; beyond that a coordinate may round to a
// neighbour.
constexpr Vector2 ToVector2(Vector2Int v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
constexpr Vector3 ToVector3(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
// The default w of 0 makes a direction, on which a matrix's translation has no effect. Pass 1 for
// a point.
constexpr Vector4 ToVector4(Vector3 v, float w = 0) {
    return {v.x, v.y, v.z, w};
}
// 0.5 goes to 0, 1.5 and 2.5 both to 2. Values outside the range of int saturate and NaN becomes
// 0.
inline Vector2Int RoundToInt(Vector2 v) {
    return {RoundToInt(v.x), RoundToInt(v.y)};
}
// Rounds down for negatives as well: -0.25 falls in cell -1, where a cast would give 0 and make
// the cells around zero share a number.
inline Vector2Int FloorToInt(Vector2 v) {
    return {FloorToInt(v.x), FloorToInt(v.y)};
}

// Positive for vectors less than 90 degrees apart, 0 at right angles, negative beyond. The size
// also grows with both lengths.
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Right crossed with up gives forward: (1, 0, 0) and (0, 1, 0) make (0, 0, 1). Swapping the
// arguments flips the sign. Parallel vectors give zero, which `LookRotation` uses to detect them.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product axis by axis.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}
// The subtraction happens in int, before the conversion to float, so the difference on each axis
// must fit.
inline float Distance(Vector2Int a, Vector2Int b) {
    return (a - b).Magnitude();
}

// A `t` outside 0 to 1 extrapolates: from 0 to 10, 1.5 gives 15. At 1 the result can miss `b`
// through rounding when the ends differ greatly in size: from 1e8 to 1 it gives 0.
constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * t;
}

// The clamp stops extrapolation, but a NaN `t` passes through it and makes the result NaN.
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// The lesser or greater value on each axis.
Vector2 Min(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector2 Max(Vector2 a, Vector2 b);
Vector3 Max(Vector3 a, Vector3 b);

inline Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
// One infinite or NaN axis is enough to fail.
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Never overshoots.
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// Degrees in [0, 180]; 0 when either vector is next to zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Degrees in [-180, 180], positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);

} // namespace Base

/// Cells, which maps and layouts choose, are keyed, and kept in each node as numbers are.
template <>
struct Base::KeyHash<Base::Vector2Int> {
    // x fills the upper half and y the lower, so different cells give different numbers. The cast
    // to 32 unsigned bits comes first to stop sign extension: (1, -1) packs to 0x00000001FFFFFFFF,
    // whereas a widened -1 would overwrite the half that holds x.
    std::size_t operator()(Base::Vector2Int v) const {
        return KeyedHash(std::uint64_t{static_cast<std::uint32_t>(v.x)} << 32 |
                         static_cast<std::uint32_t>(v.y));
    }
};
