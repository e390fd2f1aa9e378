#pragma once

namespace Quarlow {

/// Registers the types and Lua bindings of the engine and of every client folder. Call it before the engine
/// starts; a second call does nothing.
void RegisterClient();

} // namespace Quarlow
