#include "lua/modules/registration.h"

namespace Scripting {

void BindBuiltInModules(Registry& registry) {
    BindBox2dModule(registry);
    BindPcgModule(registry);
    BindPipeModule(registry);
    BindSocketModules(registry);
    BindSqliteModule(registry);
    BindThreadModule(registry);
}

} // namespace Scripting
