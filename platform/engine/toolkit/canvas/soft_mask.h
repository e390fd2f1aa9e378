#pragma once

#include "engine/toolkit/layout/rect_transform.h"

namespace Engine {

/// While it is enabled, the graphics below its object are drawn and hit only inside its rectangle. Softening
/// the edge is a shader's business.
class SoftMask final : public Component {
public:
    static Description<SoftMask> Describe();

    /// Calls `visit(const RectTransform&)` for each running mask above the object.
    template <class Visitor>
    static void VisitMasksOver(const SceneObject& object, Visitor&& visit) {
        for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
            if (const Ref<SoftMask> mask = above->GetComponent<SoftMask>();
                mask && mask->IsActiveAndEnabled()) {
                visit(*RectTransform::Of(*above));
            }
        }
    }
};

} // namespace Engine
