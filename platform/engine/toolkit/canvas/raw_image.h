#pragma once

#include "engine/graphics/texture.h"
#include "engine/toolkit/canvas/graphic.h"

namespace Engine {

/// Shows a part of any texture, or without one its plain colour.
class RawImage : public Graphic {
public:
    static Description<RawImage> Describe();

    void Paint(GraphicPainter& painter) const override;

    AssetRef<Texture> texture;
    /// In fractions of the texture's size.
    Rect uvRect{0, 0, 1, 1};
};

} // namespace Engine
