/*
 * Declares the calls that register, bind and shut down the animation helpers.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterAnimationHelperTypes();
void BindAnimationHelpers(Scripting::Registry& registry);
void ShutDownAnimationHelpers();

} // namespace Quarlow
