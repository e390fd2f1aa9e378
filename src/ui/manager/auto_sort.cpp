#include "ui/manager/auto_sort.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "ui/manager/auto_render.h"

namespace Quarlow {

Description<IAutoSort> IAutoSort::Describe() {
    return Engine::Declare<IAutoSort, BaseEventComponent>("Quarlow.IAutoSort");
}

int IAutoSort::ChangeSorting(int sortingLayerID, int sortingOrder) {
    if (Owner().ActiveInHierarchy()) {
        return Sort(sortingLayerID, sortingOrder);
    }
    needResort_ = true;
    return sortingOrder;
}

int IAutoSort::SortChildren(int sortingLayerID, int sortingOrder) const {
    int highest = sortingOrder;
    for (const Ref<SceneObject> child : Owner().Children()) {
        if (const auto content = child->GetComponent<IAutoSort>()) {
            highest = std::max(highest, content->ChangeSorting(sortingLayerID, sortingOrder));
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
