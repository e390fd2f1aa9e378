/*
 * Passes a canvas's layer and order down through nested hosts and returns the highest order used,
 * so that the caller can place the next canvas above it. Content that is inactive at that moment
 * is skipped and remembers this in needResort_, which OnEnable later turns into a mark on its
 * group.
 */
#include "ui/manager/auto_sort.h"

#include "base/small_stack.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "ui/manager/auto_render.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Quarlow {

Description<IAutoSort> IAutoSort::Describe() {
    return Engine::Declare<IAutoSort, BaseEventComponent>("Quarlow.IAutoSort");
}

int IAutoSort::ChangeSorting(int sortingLayerID, int sortingOrder) {
    // Hosts may hold hosts, as deep as content chooses: an explicit stack, in the order of the tree.
    int highest = sortingOrder;
    Base::SmallStack<Ref<IAutoSort>> pending;
    pending.Push(this);
    while (!pending.Empty()) {
        IAutoSort& content = *pending.Pop();
        if (!content.Owner().ActiveInHierarchy()) {
            content.needResort_ = true;
            // Its children are not visited either; the later sort of the whole group comes back
            // through this host to reach them.
            continue;
        }
        highest = std::max(highest, content.Sort(sortingLayerID, sortingOrder));
        if (content.SortsChildren()) {
            const std::span<const Ref<SceneObject>> children = content.Owner().Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (const auto below = (*child)->GetComponent<IAutoSort>()) {
                    pending.Push(below);
                }
            }
        }
    }
    return highest;
}

void IAutoSort::OnEnable() {
    if (std::exchange(needResort_, false)) {
        AutoRender::AutoSort(Owner());
    }
}

} // namespace Quarlow
