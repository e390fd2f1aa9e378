/*
 * Declares the functions that hook graphics into types, scripting and frames.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Engine {

void RegisterGraphicsTypes();
void BindGraphics(Scripting::Registry& registry);
void AddGraphicsSteps();

} // namespace Engine
