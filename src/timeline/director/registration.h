/*
 * Declares the entry points for director types and their script bindings.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::G7::TimeLine {

void RegisterDirectorTypes();
void BindDirector(Scripting::Registry& registry);

} // namespace Quarlow::G7::TimeLine
