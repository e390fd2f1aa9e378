/*
 * Declares the function that binds the file system into a scripting registry.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::FileSystem {

void BindFileSystem(Scripting::Registry& registry);

} // namespace Quarlow::FileSystem
