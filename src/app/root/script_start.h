#pragma once

#include "assets/loader/load_callbacks.h"

namespace Quarlow {

/// Starts routines on that component.
Assets::StartRoutine RoutineStarterOf(Ref<Component> host);

/// Starts the resource loader, with its routines on `host`. Lua starts in a later frame, when the bundle
/// manifest has been read or has failed: the scripts may still be able to tell the player.
void StartLoaderThenLua(Ref<Component> host);

} // namespace Quarlow
