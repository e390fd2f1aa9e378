/*
 * Declares the hooks for physics' types, script bindings and frame step.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Engine {

void RegisterPhysicsTypes();
void BindPhysics(Scripting::Registry& registry);
void AddPhysicsSteps();

} // namespace Engine
