/*
 * Entry points that add animation's types, script bindings and frame steps.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Engine {

void RegisterAnimationTypes();
void BindAnimation(Scripting::Registry& registry);
void AddAnimationSteps();

} // namespace Engine
