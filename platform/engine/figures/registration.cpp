/*
 * Registers the component types that figures are built from, including the abstract look target,
 * under one call.
 */
#include "engine/figures/registration.h"

#include "engine/figures/figure_drawable.h"
#include "engine/figures/figure_look_controller.h"
#include "engine/figures/figure_render_controller.h"

namespace Engine {

void RegisterFigureTypes() {
    RegisterType<FigureDrawable, FigureRenderController, FigureLookTarget, FigureLookController>();
}

} // namespace Engine
