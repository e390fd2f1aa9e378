#pragma once

#include "base/math/matrix.h"
#include "base/math/rect.h"
#include "engine/toolkit/input/raycaster.h"

namespace Engine {

class Canvas;

/// Hits the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster final : public Raycaster {
public:
    static Description<GraphicRaycaster> Describe();

    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;
    Ref<Camera> EventCamera() const override;

private:
    /// All that the boxes depend on.
    struct View {
        std::uint64_t indexVersion = 0;
        std::uint64_t geometryVersion = 0;
        /// From the world to homogeneous screen pixels.
        std::array<float, 16> toScreen{};

        bool operator==(const View&) const = default;
    };

    void RefreshBoxes(const Canvas& canvas, const Camera* camera);

    /// Around each of the canvas's graphics on the screen, side by side, so that a miss costs next to
    /// nothing.
    std::vector<Rect> boxes_;
    View view_;
};

} // namespace Engine
