/*
 * Gives scripts one function that switches an object's SoftMask component on or off.
 */
#include "core/log/log.h"
#include "core/vocabulary.h"
#include "engine/toolkit/canvas/soft_mask.h"
#include "lua/registry.h"
#include "script/soft_mask/registration.h"

namespace Quarlow::Lua {
namespace {

void SetSoftMaskActive(const SceneObject& object, bool active) {
    // The component's enabled state changes, not the object's active flag. An object without a
    // mask gets none added; the call only logs a warning.
    if (const Ref<Engine::SoftMask> mask = object.GetComponent<Engine::SoftMask>()) {
        mask->SetEnabled(active);
    } else {
        Log::LogWarning("SoftMaskStaticFunctions", "没有softmask脚本");
    }
}

} // namespace

void BindSoftMask(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.SoftMaskStaticFunctions").Static<&SetSoftMaskActive>("SetSoftMaskActive");
}

} // namespace Quarlow::Lua
