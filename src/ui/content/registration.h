/*
 * Declares the content types' registration and their binding to a `Scripting::Registry`.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::UI {

void RegisterContentTypes();
void BindContent(Scripting::Registry& registry);

} // namespace Quarlow::UI
