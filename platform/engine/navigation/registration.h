/*
 * Declares the hooks that register navigation's types and frame steps.
 */
#pragma once

namespace Engine {

void RegisterNavigationTypes();
void AddNavigationSteps();

} // namespace Engine
