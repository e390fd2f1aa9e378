/*
 * Turns a screen point into raycast results for the figure on the same object. The point must lie
 * in the UI camera's view; it then becomes a ray for a figure raycaster that is made on first use
 * and kept.
 */
#include "ui/figures/figure_raycaster_wrapper.h"

#include "engine/figures/figure_render_controller.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::UI::Live2D {
namespace {

bool IsInView(const Engine::Camera& camera, Vector2 screenPoint) {
    // Viewport coordinates run from 0 to 1, and both edges count as inside. On a view 1000 pixels
    // wide, x = 500 gives 0.5 and passes, while x = 1010 gives 1.01 and fails.
    const Vector3 viewport = camera.ScreenToViewportPoint(ToVector3(screenPoint));
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

} // namespace

Description<FigureRaycasterWrapper> FigureRaycasterWrapper::Describe() {
    return Engine::Declare<FigureRaycasterWrapper, Raycaster>("Quarlow.UI.Live2D.FigureRaycasterWrapper")
        .OnePerObject();
}

void FigureRaycasterWrapper::Raycast(Vector2 screenPoint, std::vector<Engine::RaycastResult>& results) {
    const Ref<Engine::Camera> camera = EventCamera();
    const auto controller = Owner().GetComponent<Engine::FigureRenderController>();
    if (!camera || !controller || !IsInView(*camera, screenPoint)) {
        return;
    }
    for (const Engine::FigureHit& hit : Caster().Raycast(camera->ScreenPointToRay(screenPoint))) {
        // Layer and order are read from the controller at each cast, so a figure that was sorted
        // anew is hit at its new place.
        results.push_back({.object = hit.drawable->OwnerRef(),
                           .sortingLayer = controller->sortingLayerId,
                           .sortingOrder = controller->sortingOrder,
                           .distance = hit.distance,
                           .worldPosition = hit.worldPosition});
    }
}

Ref<Engine::Camera> FigureRaycasterWrapper::EventCamera() const {
    return UIManager::UICamera();
}

Engine::FigureRaycaster& FigureRaycasterWrapper::Caster() {
    // Setting the hit limit also comes through here, so a limit set before the first cast is kept
    // for it.
    return caster_ ? *caster_ : caster_.emplace(Owner());
}

} // namespace Quarlow::UI::Live2D
