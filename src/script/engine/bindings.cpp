/*
 * Binds the engine's script families to one registry by calling their bind functions in turn, so a
 * caller needs only this one.
 */
#include "script/engine/registration.h"

namespace Quarlow::Lua {

void BindEngineFamilies(Scripting::Registry& registry) {
    BindTransformFunctions(registry);
    BindRectTransformFunctions(registry);
    BindPhysicsFunctions(registry);
    BindCameraFunctions(registry);
    BindMaterialFunctions(registry);
    BindRenderingFunctions(registry);
    BindCanvasGroupFunctions(registry);
    BindTimeSkillFunctions(registry);
}

} // namespace Quarlow::Lua
