#pragma once

namespace Scripting {

class Registry;

/// The modules that every environment can `require`; docs/scripting.md lists their members.
void BindBuiltInModules(Registry& registry);

void BindBox2dModule(Registry& registry);
void BindPcgModule(Registry& registry);
void BindPipeModule(Registry& registry);
void BindSocketModules(Registry& registry);
void BindSqliteModule(Registry& registry);
void BindThreadModule(Registry& registry);

} // namespace Scripting
