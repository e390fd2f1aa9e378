/*
 * Takes modules into the program one after another and shuts them down in reverse, so that a later
 * module goes before the earlier ones it may build on.
 */
#include "engine/module.h"

#include "engine/scene/guarded.h"
#include "lua/registry.h"

#include <ranges>
#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> shutDownSteps;

} // namespace

void RegisterModules(std::span<const Module> modules) {
    for (const Module& module : modules) {
        if (module.registerTypes) {
            module.registerTypes();
        }
        if (module.bind) {
            module.bind(Scripting::Registry::Default());
        }
        if (module.addFrameSteps) {
            module.addFrameSteps();
        }
        // Noted last, so a module whose registration throws is not shut down.
        if (module.shutDown) {
            shutDownSteps.push_back(module.shutDown);
        }
    }
}

void ShutDownModules() {
    for (const auto step : std::views::reverse(shutDownSteps)) {
        Guarded(step);
    }
}

} // namespace Engine
