/*
 * Defines vectors of whole numbers and of floats that convert implicitly to the engine's types.
 * The serializable ones convert both ways, so they can be passed where an engine vector is
 * expected and be filled from one.
 */
#pragma once

#include "base/format.h"
#include "core/vocabulary.h"

#include <cstdint>

/// Vectors that only hold numbers. They convert to the engine's, which do the arithmetic.
namespace Quarlow::Math {

struct LongVector2 {
    std::int64_t x = 0;
    std::int64_t y = 0;

    // A float holds whole numbers exactly only up to 16,777,216, so 16,777,217 loses its last unit
    // here.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }
};

struct SerializableVector2 {
    float x = 0;
    float y = 0;

    constexpr SerializableVector2() = default;
    constexpr SerializableVector2(float x, float y) : x(x), y(y) {}
    constexpr SerializableVector2(Vector2 vector) : x(vector.x), y(vector.y) {}
    // Drops z, so a `Vector3` does not survive the way through this type and back.
    constexpr SerializableVector2(Vector3 vector) : x(vector.x), y(vector.y) {}

    constexpr Vector2 ToVector2() const { return {x, y}; }
    constexpr operator Vector2() const { return ToVector2(); }
    std::string ToString() const { return Format("({0}, {1})", x, y); }
};

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr SerializableVector3() = default;
    constexpr SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr SerializableVector3(Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    constexpr operator Vector3() const { return ToVector3(); }
    std::string ToString() const { return Format("({0}, {1}, {2})", x, y, z); }
};

} // namespace Quarlow::Math
