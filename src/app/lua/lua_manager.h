#pragma once

#include "app/lua/direction_state.h"
#include "core/vocabulary.h"
#include "lua/environment.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quarlow::Lua {

/// The host of the game's scripts: it owns the Lua environments, which live as long as the process, and
/// passes events on to the functions that the scripts have set. Main thread only, unless noted.
///
/// A hook without a function does nothing. Failures raise to the caller, and what a hook's function raises
/// reaches the hook's caller; what a worker's `update` raises is dropped.
class LuaManager {
public:
    /// The events for which a script can set one function each.
    enum class Hook {
        FixedUpdate,
        Update,
        LateUpdate,
        Destroy,
        ApplicationFocus,
        ApplicationPause,
        CharacterMove,
        DirectionChange,
        NavMeshBuildFinish,
        Collision,
        Count,
    };

    /// Requires the start module "luamaininit" in the main environment, which stays when that raises.
    static void Init();
    /// Makes the main environment, unless it exists, and runs nothing in it.
    static Scripting::Environment& CreateLuaEnv();
    /// The main environment; null until it is made.
    static Scripting::Environment* LuaEnv();
    /// The same, but raises `NullReference` in place of null.
    static Scripting::Environment& RequireLuaEnv();
    static void FullGc();

    /// Calls the destroy function, which is to tell the workers to end, and waits for them without a limit.
    /// When it raises they may not have been told, so they are aborted before the error is passed on.
    static void OnDestroy();
    /// Closes every pipe, interrupts the workers' scripts and joins them.
    static void AbortWorkers();

    /// Null clears it.
    static void SetDelegate(Hook hook, LuaFunction function);
    static void OnFixedUpdate();
    static void OnUpdate();
    static void OnLateUpdate();
    static void OnApplicationFocus(bool focused);
    static void OnApplicationPause(bool paused);
    static void OnCharacterMove(float x, float y);
    static void OnDirectionChange(DirectionState direction);
    static void OnNavMeshBuildFinish();
    static void OnCollision(std::string_view id);

    static void BindCloseUpdateDialogEvent(std::function<void()> close);
    static void CloseUpdateDialog();

    /// Requires the module in a new environment, here and now, and then runs its global
    /// `update(pipe1, pipe2)` on a thread of its own. When the module raises, no thread starts.
    static void NewThread(const std::string& fileName, int pipe1, int pipe2);
    /// Requires the module in a new environment.
    static lua_State* NewLuaState(const std::string& fileName);

    /// Any thread.
    static bool IsLuaFileExist(const std::string& fileName);
};

} // namespace Quarlow::Lua
