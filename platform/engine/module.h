#pragma once

#include <span>

namespace Scripting {
class Registry;
}

namespace Engine {

/// What one folder of the engine or the client adds to the program, from its registration.h. Any may be null.
struct Module {
    void (*registerTypes)() = nullptr;
    void (*bind)(Scripting::Registry&) = nullptr;
    /// Calls `FrameLoop::AddStep`.
    void (*addFrameSteps)() = nullptr;
    /// Gives back what the folder still holds once every engine object is gone and no task runs.
    void (*shutDown)() = nullptr;
};

/// Registers the modules in order, and binds them into the default registry.
void RegisterModules(std::span<const Module> modules);
/// Shuts the registered modules down, the last one first. An error ends only that module's turn.
void ShutDownModules();

} // namespace Engine
