/*
 * Paints one image by adding textured rectangles to a painter. Paint settles which sprite is shown
 * and then takes one of two paths: a sliced image goes to PaintSliced, which cuts rectangle and
 * texture into a three by three grid, and the others become one rectangle, cut short by the fill
 * amount when the type is Filled.
 */
#include "engine/toolkit/canvas/ui_image.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/graphic_painter.h"

namespace Engine {
namespace {

/// The four lines on one axis between which the slices lie. Margins that do not fit shrink alike.
std::array<float, 4> Cuts(float min, float length, float lowMargin, float highMargin) {
    const float margins = lowMargin + highMargin;
    const float shrink = margins > length && margins > 0 ? length / margins : 1;
    return {min, min + lowMargin * shrink, min + length - highMargin * shrink, min + length};
}

void PaintSliced(GraphicPainter& painter, const Rect& rect, const Sprite& sprite) {
    const Vector4 border = sprite.border; // A pixel of it takes one local unit.
    const Rect uv = sprite.UvRect();
    const Vector2 uvPerPixel{uv.width / sprite.PixelRect().width, uv.height / sprite.PixelRect().height};
    const auto x = Cuts(rect.x, rect.width, border.x, border.z);
    const auto y = Cuts(rect.y, rect.height, border.y, border.w);
    // The texture is cut by its own length, so where the rectangle's margins shrink, the corners
    // are squeezed and not cropped.
    const auto u = Cuts(uv.x, uv.width, border.x * uvPerPixel.x, border.z * uvPerPixel.x);
    const auto v = Cuts(uv.y, uv.height, border.y * uvPerPixel.y, border.w * uvPerPixel.y);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            painter.Add(Rect::FromMinMax({x[i], y[j]}, {x[i + 1], y[j + 1]}), sprite.GetTexture(),
                        Rect::FromMinMax({u[i], v[j]}, {u[i + 1], v[j + 1]}));
        }
    }
}

} // namespace

Description<UIImage> UIImage::Describe() {
    return Declare<UIImage, Graphic>("Engine.UIImage")
        .Field("sprite", &UIImage::sprite)
        .Field("type", &UIImage::type)
        .Field("fillDirection", &UIImage::fillDirection)
        .Field("fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount);
}

void UIImage::Paint(GraphicPainter& painter) const {
    const Ref<Sprite> shown = overrideSprite ? overrideSprite : sprite;
    const Rect rect = GetRectTransform().Rect();
    // Without a sprite or its texture there is nothing to slice, and the plain rectangle below is
    // painted instead.
    if (type == ImageType::Sliced && shown && shown->GetTexture()) {
        PaintSliced(painter, rect, *shown);
        return;
    }
    const float amount = type == ImageType::Filled ? fillAmount_ : 1;
    // Rectangle and texture are cut by the same fraction, so filling uncovers the picture without
    // stretching it: at 0.25 from left to right, a width of 200 shows 50 units with the left
    // quarter of the sprite.
    painter.Add(PartAlong(rect, fillDirection, 0, amount), shown ? shown->GetTexture() : nullptr,
                PartAlong(shown ? shown->UvRect() : Rect{0, 0, 1, 1}, fillDirection, 0, amount));
}

} // namespace Engine
