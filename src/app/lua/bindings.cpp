/*
 * Publishes the Lua host to the scripts: the setters for the hooks, the calls that start further
 * environments, and a few small queries. Every setter comes from one template and ends in
 * `LuaManager::SetDelegate`, which keeps the function until its event arrives. The system type,
 * the editor query and `Pause` are answered on the spot by small lambdas and touch no state.
 */
#include "app/lua/lua_manager.h"
#include "app/lua/mirv_fs_helper.h"
#include "app/lua/registration.h"
#include "core/config.h"
#include "lua/registry.h"

namespace Quarlow::Lua {
namespace {

/// The number by which the game server knows Android.
constexpr int kSystemType = 2;

// The hook is a template argument, so that each instance is a plain function with just the one
// parameter a script passes: `SetDelegate<Update>` fills the slot of `Hook::Update`.
template <LuaManager::Hook Hook>
void SetDelegate(LuaFunction function) {
    LuaManager::SetDelegate(Hook, std::move(function));
}

} // namespace

void BindLuaHost(Scripting::Registry& registry) {
    using enum LuaManager::Hook;

    registry.Enum<DirectionState>("Quarlow.Lua.DirectionState");

    // `ThreadSafe()` stands before the members it covers, as in the class below. A member that
    // touches the host's environments, workers or hooks therefore belongs above it.
    registry.Class("Quarlow.Lua.LuaManager")
        .Static<&SetDelegate<FixedUpdate>>("SetLuaFixedUpdateDelegate")
        .Static<&SetDelegate<Update>>("SetLuaUpdateDelegate")
        .Static<&SetDelegate<LateUpdate>>("SetLuaLateUpdateDelegate")
        .Static<&SetDelegate<Destroy>>("SetLuaDestroyDelegate")
        .Static<&SetDelegate<ApplicationFocus>>("SetLuaOnApplicationFocusDelegate")
        .Static<&SetDelegate<ApplicationPause>>("SetLuaOnApplicationPauseDelegate")
        .Static<&SetDelegate<CharacterMove>>("SetLuaOnCharacterMoveDelegate")
        .Static<&SetDelegate<DirectionChange>>("SetLuaOnDirectionChangeDelegate")
        .Static<&SetDelegate<NavMeshBuildFinish>>("SetLuaOnNavMeshBuildFinishDelegate")
        .Static<&SetDelegate<Collision>>("SetLuaOnCollisionDelegate")
        .Static<&LuaManager::OnCollision>("OnCollision")
        .Static<&LuaManager::CloseUpdateDialog>("CloseUpdateDialog")
        .Static<&LuaManager::NewThread>("NewThread")
        .Static<&LuaManager::NewLuaState>("NewLuaState")
        .ThreadSafe()
        .Static<&LuaManager::IsLuaFileExist>("IsLuaFileExist")
        .Static<&Config::ExternalPath>("GetExternalPath")
        .Static("GetSystemType", [] { return kSystemType; })
        .Static("IsEngineEditor", [] { return false; })
        .Static("Pause", [] {});

    registry.Class("Quarlow.Lua.CfgStaticFunction").ThreadSafe().Static<&MirvFSHelper::ReadCfg>("GetCfgFile");
}

} // namespace Quarlow::Lua
