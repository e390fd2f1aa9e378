/*
 * Describes the mask component, which has no fields and takes its shape from the required
 * `RectTransform`.
 */
#include "engine/toolkit/canvas/soft_mask.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<SoftMask> SoftMask::Describe() {
    return Declare<SoftMask, Component>("Engine.SoftMask").Requires<RectTransform>().OnePerObject();
}

} // namespace Engine
