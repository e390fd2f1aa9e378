#include "lua/modules/registration.h"
#include "lua/modules/script_wait.h"
#include "lua/registry.h"

#include <thread>

#include <unistd.h>

namespace Scripting {
namespace {

void Sleep(Environment& lua, double seconds) {
    for (const ScriptWait wait(lua, seconds); wait.Continues();) {
        std::this_thread::sleep_for(wait.Slice());
    }
}

} // namespace

void BindThreadModule(Registry& registry) {
    registry.Module("thread").ThreadSafe().Static<&Sleep>("sleep").Static("id", [] { return gettid(); });
}

} // namespace Scripting
