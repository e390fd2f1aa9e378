#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::Lua {

/// The families that place, move, draw and film scene objects.
void BindEngineFamilies(Scripting::Registry& registry);

// Its parts, one to a file.
void BindTransformFunctions(Scripting::Registry& registry);
void BindRectTransformFunctions(Scripting::Registry& registry);
void BindPhysicsFunctions(Scripting::Registry& registry);
void BindCameraFunctions(Scripting::Registry& registry);
void BindMaterialFunctions(Scripting::Registry& registry);
void BindRenderingFunctions(Scripting::Registry& registry);
void BindCanvasGroupFunctions(Scripting::Registry& registry);
void BindTimeSkillFunctions(Scripting::Registry& registry);

} // namespace Quarlow::Lua
