/*
 * Builds, indexes, inverts and multiplies 4x4 matrices of floats stored column after column. GLM
 * supplies the projections and the inverse, and the two conversion helpers copy the sixteen floats
 * straight across because both sides share that layout. The other operations are written in terms
 * of columns: a product is a sum of scaled columns, and a transpose reads rows and hands them back
 * as columns.
 */
#include "base/math/matrix.h"

#include "base/errors.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Base {
namespace {

// Column 1, row 2 gives 1 * 4 + 2 = 6. Each index is checked on its own, since row 5 of column 0
// would otherwise land on element 5, which belongs to column 1.
std::size_t ElementIndex(int row, int column) {
    return CheckIndex(column, 4) * 4 + CheckIndex(row, 4);
}

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    return glm::make_mat4(matrix.elements.data());
}

Matrix4x4 FromGlm(const glm::mat4& source) {
    Matrix4x4 matrix;
    std::copy_n(glm::value_ptr(source), matrix.elements.size(), matrix.elements.begin());
    return matrix;
}

} // namespace

Matrix4x4 Matrix4x4::FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
    return {{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w}};
}

Matrix4x4 Matrix4x4::FromRows(Vector4 r0, Vector4 r1, Vector4 r2, Vector4 r3) {
    return FromColumns(r0, r1, r2, r3).Transposed();
}

Matrix4x4 Matrix4x4::Trs(Vector3 translation, Quaternion rotation, Vector3 scale) {
    // The first three columns are the scaled and rotated axes with w = 0, the last is the
    // translation with w = 1. A vector passed with w = 0 therefore misses the translation.
    return FromColumns(ToVector4(rotation * Vector3{scale.x, 0, 0}),
                       ToVector4(rotation * Vector3{0, scale.y, 0}),
                       ToVector4(rotation * Vector3{0, 0, scale.z}), ToVector4(translation, 1));
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // Half the height of the near plane: 90 degrees at a near distance of 0.5 gives 0.5 * tan(45)
    // = 0.5, and an aspect of 2 makes `right` 1.
    const float top = nearPlane * std::tan(fieldOfView * kDegToRad / 2);
    const float right = top * aspect;
    return FromGlm(glm::frustumRH_NO(-right, right, -top, top, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

float& Matrix4x4::operator()(int row, int column) {
    return elements[ElementIndex(row, column)];
}

float Matrix4x4::operator()(int row, int column) const {
    return elements[ElementIndex(row, column)];
}

Vector4 Matrix4x4::Row(int row) const {
    const std::size_t first = ElementIndex(row, 0);
    // Neighbours in a row lie four elements apart: row 1 is elements 1, 5, 9 and 13.
    return {elements[first], elements[first + 4], elements[first + 8], elements[first + 12]};
}

Vector4 Matrix4x4::Column(int column) const {
    const std::size_t first = ElementIndex(0, column);
    return {elements[first], elements[first + 1], elements[first + 2], elements[first + 3]};
}

void Matrix4x4::SetRow(int row, Vector4 values) {
    // A bad row raises in the first pass, before anything is written.
    for (int column = 0; column < 4; ++column) {
        (*this)(row, column) = values[column];
    }
}

Matrix4x4 Matrix4x4::Inverse() const {
    // In single precision the determinant of a small scale would underflow.
    const glm::dmat4 matrix(ToGlm(*this));
    // A zero, subnormal, infinite or NaN determinant gives the zero matrix.
    return std::isnormal(glm::determinant(matrix)) ? FromGlm(glm::mat4(glm::inverse(matrix))) : Zero();
}

Matrix4x4 Matrix4x4::Transposed() const {
    return FromColumns(Row(0), Row(1), Row(2), Row(3));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * ToVector4(point, 1);
    // The test for 0 is exact, so a tiny w still divides. `Perspective` makes w equal to -z, so a
    // point at z = -5 is divided by 5.
    return result.w != 0 ? result.Xyz() / result.w : Vector3::Zero();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return (*this * ToVector4(vector, 0)).Xyz();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    return FromColumns(*this * other.Column(0), *this * other.Column(1), *this * other.Column(2),
                       *this * other.Column(3));
}

Vector4 Matrix4x4::operator*(Vector4 vector) const {
    return Column(0) * vector.x + Column(1) * vector.y + Column(2) * vector.z + Column(3) * vector.w;
}

bool Matrix4x4::operator==(const Matrix4x4& other) const {
    // Each column has its own tolerance, and a NaN anywhere makes the matrices unequal.
    return Column(0) == other.Column(0) && Column(1) == other.Column(1) && Column(2) == other.Column(2) &&
           Column(3) == other.Column(3);
}

} // namespace Base
