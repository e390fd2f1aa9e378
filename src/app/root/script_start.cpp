/*
 * Starts the resource loader with its routines on the host component, and runs Lua's start as a
 * `RunStartStage` from the loader's callback, so an error there is recorded as the start's
 * failure.
 */
#include "app/root/script_start.h"

#include "app/lua/lua_manager.h"
#include "app/root/start_stage.h"
#include "assets/loader/resource_loader.h"
#include "core/log/log.h"
#include "engine/scene/component.h"

namespace Quarlow {
namespace {

void ResourceLoaderInitCallBack(bool /*success*/) {
    Log::LogInfo("Game", "ResourceLoader Finish");
    RunStartStage("the start module", Lua::LuaManager::Init);
}

} // namespace

// The lambda copies the reference, since it can outlive this call.
Assets::StartRoutine RoutineStarterOf(Ref<Component> host) {
    return [host](Routine routine) { return host->StartRoutine(std::move(routine)); };
}

void StartLoaderThenLua(Ref<Component> host) {
    Assets::ResourceLoader::Init(RoutineStarterOf(host), ResourceLoaderInitCallBack);
}

} // namespace Quarlow
