/*
 * Declares the loader's hooks for type registration, script binding and shutdown.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterLoaderTypes();
void BindLoader(Scripting::Registry& registry);
void ShutDownLoader();

} // namespace Quarlow
