#pragma once

#include "engine/graphics/sprite.h"
#include "engine/toolkit/canvas/graphic.h"
#include "engine/toolkit/layout/bar_direction.h"

namespace Engine {

/// Stretched whole, stretched within the sprite's border, or shown up to the fill amount.
enum class ImageType { Simple, Sliced, Filled };

constexpr auto EnumNames(ImageType) {
    using enum ImageType;
    return Enumerators<Simple, Sliced, Filled>();
}

/// Shows a sprite, or without one its plain colour.
class UIImage : public Graphic {
public:
    static Description<UIImage> Describe();

    /// Kept within 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Paint(GraphicPainter& painter) const override;

    AssetRef<Sprite> sprite;
    /// Shown in place of `sprite` while it is set. Not saved.
    AssetRef<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    BarDirection fillDirection = BarDirection::LeftToRight;

private:
    float fillAmount_ = 1;
};

} // namespace Engine
