#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

/// Draws the drawables on and below its object as one flat figure, so nothing else comes between its layers.
class FigureRenderController final : public Renderer {
public:
    static Description<FigureRenderController> Describe();

    void AddQuads(QuadList& quads) const override;

    /// Both multiply the colour of every layer.
    float opacity = 1;
    Color tint = Color::White();
};

} // namespace Engine
