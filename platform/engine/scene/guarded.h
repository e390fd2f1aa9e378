#pragma once

#include "engine/scene/object.h"
#include "engine/scene/system/engine_log.h"

namespace Engine {

/// Calls out of the engine: nothing is freed meanwhile, and an exception goes to the engine log.
template <class Function>
void Guarded(Function&& function) {
    CallbackScope scope;
    try {
        function();
    } catch (...) {
        EngineLog::CurrentException();
    }
}

} // namespace Engine
