#pragma once

#include "engine/graphics/quad.h"

namespace Engine {

class Camera;
class Graphic;

/// Draws one graphic, with its colour, tint, canvas groups and masks.
class GraphicPainter {
public:
    /// Paints the canvases of that camera, or for null the overlays.
    static void PaintCanvases(const Camera* camera, QuadList& quads);

    /// Shows the part `uv` of a texture in a rectangle of the graphic's local space. Null is white.
    void Add(const Rect& rect, Ref<Texture> texture, const Rect& uv);

private:
    GraphicPainter(const Graphic& graphic, QuadList& quads);

    const Graphic& graphic_;
    QuadList& quads_;
    Color color_;
    /// The local box that the masks leave.
    Vector2 clipMin_{-kInfinity, -kInfinity};
    Vector2 clipMax_{kInfinity, kInfinity};
};

} // namespace Engine
