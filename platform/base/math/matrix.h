#pragma once

#include "base/math/quaternion.h"
#include "base/math/vector.h"

#include <array>

namespace Base {

/// Acts on column vectors, so `a * b` applies `b` first. The identity by default.
struct Matrix4x4 {
    /// Column after column.
    std::array<float, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() { return {std::array<float, 16>{}}; }
    static Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3);
    static Matrix4x4 FromRows(Vector4 r0, Vector4 r1, Vector4 r2, Vector4 r3);
    /// Scales, then rotates, then translates.
    static Matrix4x4 Trs(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 translation) { return Trs(translation, {}, Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return Trs({}, rotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return Trs({}, {}, scale); }

    /// Both projections look down the negative z axis of view space and map depth to [-1, 1]. The field of
    /// view is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    /// An index outside 0 to 3 raises `IndexOutOfRange`.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 Row(int row) const;
    Vector4 Column(int column) const;
    void SetRow(int row, Vector4 values);

    /// The zero matrix when there is no inverse.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;

    /// Includes the division by w; a point whose w is 0 gives zero.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// Ignores the translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(Vector4 vector) const;
    /// Column by column, as vectors.
    bool operator==(const Matrix4x4& other) const;
};

} // namespace Base
