/*
 * Gives the canvases of a window group rising sorting orders and fits sortable content in between.
 * AutoSort only marks the nearest group; ReSort, run late in the frame or through ResortImmediate,
 * clears the mark and calls Sort. Sort walks the canvases and asks SortContent for the highest
 * order in use under each, from which the next canvas is placed.
 */
#include "ui/manager/auto_render.h"

#include "base/small_stack.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas.h"
#include "ui/manager/auto_sort.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Quarlow {
namespace {

using Engine::Canvas;

Ref<AutoRender> GroupOf(Ref<SceneObject> object) {
    return object ? object->GetComponentInParent<AutoRender>(Inactive::Include) : nullptr;
}

/// Returns the highest order used, `order` at least. Nested canvases have their own turn, and a sorting
/// component answers for everything else below it. An explicit stack, since content chooses how deep a tree
/// goes; objects come in the order of the tree.
int SortContent(const SceneObject& top, int layer, int order) {
    int highest = order;
    Base::SmallStack<const SceneObject*> pending;
    pending.Push(&top);
    while (!pending.Empty()) {
        const SceneObject& node = *pending.Pop();
        const std::span<const Ref<SceneObject>> children = node.Children();
        const auto content = [](Ref<SceneObject> child) { return !child->GetComponent<Canvas>(); };
        if (const Ref<IAutoSort> sorter = node.GetComponent<IAutoSort>()) {
            if (std::ranges::any_of(children, content)) {
                // Each sorter starts from the canvas's own order, not from the highest so far, so
                // siblings share one range and only the maximum is carried on.
                highest = std::max(highest, sorter->ChangeSorting(layer, order));
            }
            continue;
        }
        // Pushed last to first, so that the stack gives back the first child first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (content(*child)) {
                pending.Push(child->Get());
            }
        }
    }
    return highest;
}

} // namespace

Description<AutoRender> AutoRender::Describe() {
    return Engine::Declare<AutoRender, Component>("Quarlow.AutoRender");
}

void AutoRender::AutoSort(Ref<SceneObject> object) {
    if (const auto group = GroupOf(object)) {
        group->dirty_ = true;
    }
}

void AutoRender::ResortImmediate(Ref<SceneObject> object) {
    if (const auto group = GroupOf(object)) {
        group->ReSort();
    }
}

void AutoRender::ReSort() {
    // Cleared before the sort, so a mark set while sorting would still count for the next pass.
    if (std::exchange(dirty_, false)) {
        Sort();
    }
}

void AutoRender::Sort() const {
    const Ref<Canvas> own = Owner().GetComponent<Canvas>();
    if (!own) {
        return;
    }
    const int layer = own->sortingLayerId;
    int order = own->sortingOrder;
    for (const Ref<Canvas> canvas : Owner().GetComponentsInChildren<Canvas>(Inactive::Include)) {
        canvas->overrideSorting = true;
        canvas->sortingLayerId = layer;
        canvas->sortingOrder = order;
        // From a canvas at 5 whose content reaches 17, the next one gets 117; with no content it
        // gets 105.
        order = AddOrders(SortContent(canvas->Owner(), layer, order), kCanvasOrderOffset);
    }
}

} // namespace Quarlow
