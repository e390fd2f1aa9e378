/*
 * Turns wanted sizes into whole pixels; the other two functions leave the rounding and the limits
 * to `RenderSize`.
 */
#include "scene/cameras/render_size.h"

#include "base/math/scalar.h"
#include "engine/graphics/image.h"
#include "engine/scene/system/screen.h"

namespace Quarlow::G7::Camera {

Vector2Int RenderSize(double width, double height) {
    // Truncates first and clamps after, so 0.4 becomes 0 and then 1.
    const auto side = [](double pixels) { return Clamp(TruncateToInt(pixels), 1, Engine::Image::kMaxSize); };
    return {side(width), side(height)};
}

Vector2Int SizeWithAspect(float aspect, int height) {
    return RenderSize(aspect * static_cast<float>(height), height);
}

// Multiplying before dividing keeps whole results whole: 1080 on a 1920 by 1080 screen is 2073600
// / 1080 = 1920.
Vector2Int SizeWithScreenShape(int height) {
    return RenderSize(static_cast<double>(height) * Engine::Screen::Width() / Engine::Screen::Height(),
                      height);
}

} // namespace Quarlow::G7::Camera
