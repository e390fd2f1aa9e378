/*
 * Paints a graphic as a single textured rectangle, handing its whole local rectangle to the
 * painter, which applies colour and masks.
 */
#include "engine/toolkit/canvas/raw_image.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/graphic_painter.h"

namespace Engine {

Description<RawImage> RawImage::Describe() {
    return Declare<RawImage, Graphic>("Engine.RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
}

void RawImage::Paint(GraphicPainter& painter) const {
    painter.Add(GetRectTransform().Rect(), texture, uvRect);
}

} // namespace Engine
