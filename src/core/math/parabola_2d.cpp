#include "core/math/parabola_2d.h"

namespace Quarlow::Math {

Parabola2D::Parabola2D(Vector2 first, Vector2 second, Vector2 third) {
    // Subtracting the other points' equations from the first's leaves two of the form d·a + dx·b = dy.
    const Vector2 toSecond = first - second;
    const Vector2 toThird = first - third;
    const float d1 = first.x * first.x - second.x * second.x;
    const float d2 = first.x * first.x - third.x * third.x;
    b_ = (toThird.y * d1 - toSecond.y * d2) / (toThird.x * d1 - toSecond.x * d2);
    // For points mirrored in the y axis, the first of the two says nothing about a.
    a_ = d1 != 0 ? (toSecond.y - toSecond.x * b_) / d1 : (toThird.y - toThird.x * b_) / d2;
    c_ = first.y - first.x * (first.x * a_) - first.x * b_;
}

} // namespace Quarlow::Math
