/*
 * Runs the four utility binders, so that one call registers their families.
 */
#include "script/utility/registration.h"

namespace Quarlow::Lua {

void BindUtilityFamilies(Scripting::Registry& registry) {
    BindDeviceFunctions(registry);
    BindJsonFunctions(registry);
    BindResourceFunctions(registry);
    BindRuntimePackerFunctions(registry);
}

} // namespace Quarlow::Lua
