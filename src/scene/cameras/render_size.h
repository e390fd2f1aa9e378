#pragma once

#include "core/vocabulary.h"

// Sizes in pixels, with fractions dropped. Each side is held to what a texture may have, so none is 0.

namespace Quarlow::G7::Camera {

Vector2Int RenderSize(double width, double height);
/// `aspect` is width over height.
Vector2Int SizeWithAspect(float aspect, int height);
/// With the screen's shape, worked out exactly. Through a rounded aspect it may come out a pixel narrower.
Vector2Int SizeWithScreenShape(int height);

} // namespace Quarlow::G7::Camera
