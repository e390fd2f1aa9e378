#include "ui/manager/auto_sort.h"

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
    std::vector<Ref<IAutoSort>> pending{this};
    while (!pending.empty()) {
        IAutoSort& content = *pending.back();
        pending.pop_back();
        if (!content.Owner().ActiveInHierarchy()) {
            content.needResort_ = true;
            continue;
        }
        highest = std::max(highest, content.Sort(sortingLayerID, sortingOrder));
        if (content.SortsChildren()) {
            const std::span<const Ref<SceneObject>> children = content.Owner().Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (const auto below = (*child)->GetComponent<IAutoSort>()) {
                    pending.push_back(below);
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
