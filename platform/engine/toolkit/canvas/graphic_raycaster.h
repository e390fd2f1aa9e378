#pragma once

#include "base/math/matrix.h"
#include "engine/toolkit/input/raycaster.h"

namespace Engine {

/// Hits the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster final : public Raycaster {
public:
    static Description<GraphicRaycaster> Describe();

    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;
    Ref<Camera> EventCamera() const override;

private:
    /// From the world to homogeneous screen pixels, as of the canvas's boxes.
    Matrix4x4 toScreen_ = Matrix4x4::Zero();
};

} // namespace Engine
