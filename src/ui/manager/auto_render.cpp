#include "ui/manager/auto_render.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas.h"
#include "ui/manager/auto_sort.h"

namespace Quarlow {
namespace {

using Engine::Canvas;

Ref<AutoRender> GroupOf(Ref<SceneObject> object) {
    return object ? object->GetComponentInParent<AutoRender>(Inactive::Include) : nullptr;
}

/// Returns the highest order used, `order` at least. Nested canvases have their own turn, and a sorting
/// component answers for everything else below it.
int SortContent(const SceneObject& node, int layer, int order) {
    const Ref<IAutoSort> sorter = node.GetComponent<IAutoSort>();
    int highest = order;
    for (const Ref<SceneObject> child : node.Children()) {
        if (child->GetComponent<Canvas>()) {
            continue;
        }
        if (sorter) {
            return std::max(order, sorter->ChangeSorting(layer, order));
        }
        highest = std::max(highest, SortContent(*child, layer, order));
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
        order = AddOrders(SortContent(canvas->Owner(), layer, order), kCanvasOrderOffset);
    }
}

} // namespace Quarlow
