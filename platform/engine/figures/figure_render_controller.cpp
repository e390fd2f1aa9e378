/*
 * Turns a figure's layers into quads in tree order, which puts later layers in front of earlier
 * ones.
 */
#include "engine/figures/figure_render_controller.h"

#include "engine/figures/figure_drawable.h"
#include "engine/graphics/quad.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Engine {

Description<FigureRenderController> FigureRenderController::Describe() {
    return Declare<FigureRenderController, Renderer>("Engine.FigureRenderController")
        .Field("opacity", &FigureRenderController::opacity)
        .Field("tint", &FigureRenderController::tint)
        .OnePerObject();
}

void FigureRenderController::AddQuads(QuadList& quads) const {
    // Opacity scales only the alpha: a tint alpha of 0.5 at opacity 0.5 gives 0.25, which then
    // multiplies each layer's own.
    const Color shade = tint.WithAlpha(tint.a * opacity);
    Owner().VisitTree([&](const SceneObject& object) {
        const Ref<FigureDrawable> layer = object.GetComponent<FigureDrawable>();
        // Skipping a disabled layer does not end the walk, so layers on objects below it are still
        // drawn.
        if (layer && layer->IsActiveAndEnabled()) {
            quads.Add(Quad::FromRect(object.GetTransform().LocalToWorldMatrix(), layer->rect,
                                     layer->color * shade, layer->texture));
        }
    });
}

} // namespace Engine
