/*
 * Declares the graphic that only takes touches to the scene engine.
 */
#include "ui/manager/window_mask.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<WindowMask> WindowMask::Describe() {
    return Engine::Declare<WindowMask, Graphic>("Quarlow.WindowMask");
}

} // namespace Quarlow
