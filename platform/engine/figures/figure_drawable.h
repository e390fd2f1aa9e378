#pragma once

#include "base/math/rect.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {

/// One layer of a figure: a rectangle in its object's xy plane. It lies in front of the layers that come
/// before it in the tree, and is neither drawn nor hit unless it is active and enabled.
class FigureDrawable final : public Component {
public:
    static Description<FigureDrawable> Describe();

    /// For a point of the figure's plane.
    bool Covers(Vector3 worldPoint) const;

    Rect rect{-0.5F, -0.5F, 1, 1};
    /// Null is white.
    AssetRef<Texture> texture;
    /// A clear layer can still be hit.
    Color color = Color::White();
    bool raycastable = false;
    /// What a hit on it is called; it may be empty.
    std::string hitArea;
};

} // namespace Engine
