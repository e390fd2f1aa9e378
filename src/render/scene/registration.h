/*
 * Declares two entry points for the scene effects; the registry is passed by reference, so its
 * forward declaration is enough.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterSceneEffectTypes();
void BindSceneEffects(Scripting::Registry& registry);

} // namespace Quarlow
