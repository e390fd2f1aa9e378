#include "engine/toolkit/widgets/widget.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/layout/rect_transform.h"

namespace Engine {

Description<Widget> Widget::Describe() {
    return Declare<Widget, Component>("Engine.Widget")
        .Field("interactable", &Widget::interactable)
        .Requires<RectTransform>();
}

bool Widget::TakesInput() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(Owner());
}

} // namespace Engine
