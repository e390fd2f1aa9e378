#pragma once

#include "base/math/vector.h"
#include "engine/scene/ref.h"

namespace Engine {

class Collider;

struct RaycastHit {
    /// Null in a record that no cast has filled.
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    /// From the ray's origin.
    float distance = 0;
};

} // namespace Engine
