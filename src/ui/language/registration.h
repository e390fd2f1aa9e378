/*
 * Declares the language module's type registration and its script binding.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterLanguageTypes();
void BindLanguage(Scripting::Registry& registry);

} // namespace Quarlow
