#pragma once

#include "base/math/bounds.h"
#include "base/math/matrix.h"
#include "engine/scene/object_table.h"

namespace Engine {

/// The part of the world that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip);

    /// False when the box lies wholly outside one of the six planes.
    bool MayContain(const Bounds& box, const Matrix4x4& boxToWorld) const;

private:
    /// They face inwards.
    std::array<Vector4, 6> planes_;
};

} // namespace Engine
