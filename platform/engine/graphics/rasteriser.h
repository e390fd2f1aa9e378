#pragma once

#include "base/math/vector.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sampling.h"

#include <array>

namespace Engine {

struct ClipVertex {
    /// Homogeneous; the view runs from -w to w on each axis.
    Vector4 position;
    Vector2 uv;
};

struct Brush {
    Color color = Color::White();
    /// Null is white.
    const Image* texture = nullptr;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
};

/// Blends a convex quad over the pixels whose centres it covers. Quads that share an edge leave no gap and
/// cover no pixel twice.
void Rasterise(Image& target, const std::array<ClipVertex, 4>& quad, const Brush& brush);

} // namespace Engine
