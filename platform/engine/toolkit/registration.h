/*
 * Declares the calls that set up and shut down the toolkit.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Engine {

void RegisterToolkitTypes();
void BindToolkit(Scripting::Registry& registry);
void AddToolkitSteps();
void ShutDownToolkit();

} // namespace Engine
