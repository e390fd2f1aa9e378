#pragma once

#include "core/vocabulary.h"

namespace Quarlow::Math {

/// The curve y = a·x² + b·x + c.
class Parabola2D {
public:
    Parabola2D(float a, float b, float c) : a_(a), b_(b), c_(c) {}
    /// The curve through three points. Two with the same x give coefficients that are not finite.
    Parabola2D(Vector2 first, Vector2 second, Vector2 third);

    float GetY(float x) const { return c_ + (a_ * x * x + b_ * x); }
    float GetDerivative(float x) const { return (a_ + a_) * x + b_; }
    float GetA() const { return a_; }
    float GetB() const { return b_; }
    float GetC() const { return c_; }

private:
    float a_;
    float b_;
    float c_;
};

} // namespace Quarlow::Math
