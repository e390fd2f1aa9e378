/*
 * Registers the five figure components with the engine. `HitAreaListeners` is not among them,
 * being a plain member of the figure and not a component.
 */
#include "ui/figures/registration.h"

#include "ui/figures/figure_raycaster_wrapper.h"
#include "ui/figures/live2d_loader_behaviour.h"
#include "ui/figures/look_at_mouse_target.h"
#include "ui/figures/ui_live2d_auto_sort.h"

namespace Quarlow::UI {

void RegisterFigureTypes() {
    using namespace Live2D;
    Engine::RegisterType<Live2DLoaderBehaviour, UILive2D, UILive2DAutoSort>();
    Engine::RegisterType<LookAtMouseTarget, FigureRaycasterWrapper>();
}

} // namespace Quarlow::UI
