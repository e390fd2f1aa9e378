/*
 * Declares the input module's type registration and its scripting hook.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::UI {

void RegisterInputTypes();
void BindInput(Scripting::Registry& registry);

} // namespace Quarlow::UI
