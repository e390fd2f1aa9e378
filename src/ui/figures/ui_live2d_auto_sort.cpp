/*
 * Places a figure within its canvas's drawing order. `Init` settles the figure's offset once, and
 * each `Sort` adds it to the canvas order and writes the result to the render controller.
 */
#include "ui/figures/ui_live2d_auto_sort.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "ui/manager/auto_render.h"

namespace Quarlow::UI::Live2D {

Description<UILive2DAutoSort> UILive2DAutoSort::Describe() {
    return Engine::Declare<UILive2DAutoSort, IAutoSort>("Quarlow.UI.Live2D.UILive2DAutoSort")
        .Field("initSortOrder", &UILive2DAutoSort::initSortOrder_);
}

void UILive2DAutoSort::Init() {
    renderController_ = Owner().GetComponentInChildren<Engine::FigureRenderController>(Inactive::Include);
    // `Sort` overwrites the controller's order, so reading it again on a second `Init` would count
    // the canvas order twice.
    if (!renderController_ || initSortOrder_ != kUnset) {
        return;
    }
    // The figure's template may bring one of these, which no sort reaches below a holder's.
    const auto authored = renderController_->Owner().GetComponent<UILive2DAutoSort>();
    initSortOrder_ =
        authored && authored->initSortOrder_ != kUnset
            ? authored->initSortOrder_
            : AutoRender::AddOrders(renderController_->sortingOrder, AutoRender::kContentOrderOffset);
}

int UILive2DAutoSort::Sort(int sortingLayerID, int sortingOrder) {
    if (!renderController_) {
        return sortingOrder;
    }
    renderController_->sortingLayerId = sortingLayerID;
    renderController_->sortingOrder = AutoRender::AddOrders(sortingOrder, initSortOrder_);
    // Reports the highest order in use: for a canvas at 10, a figure placed at 15 gives 15, and
    // one placed at 8 gives 10.
    return std::max(sortingOrder, renderController_->sortingOrder);
}

} // namespace Quarlow::UI::Live2D
