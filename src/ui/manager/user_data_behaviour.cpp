/*
 * Has Lua create an object's window table, hands it to the listeners of `bound`, and reports the
 * end through `destroyWindowEvent` at most once.
 */
#include "ui/manager/user_data_behaviour.h"

#include "base/scope_exit.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

Description<UserDataBehaviour> UserDataBehaviour::Describe() {
    return Engine::Declare<UserDataBehaviour, BaseEventComponent>("Quarlow.UserDataBehaviour");
}

void UserDataBehaviour::Bind(const LuaFunction& create) {
    const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);
    binding_ = true;
    // Runs on an error too, so a failed call does not leave `IsBinding` true.
    const ScopeExit done([this] { binding_ = false; });
    luaWindow_ = create.Call<LuaTable>(OwnerRef());
    if (luaWindow_) {
        bound.Emit(luaWindow_);
        bound.Clear();
    }
}

void UserDataBehaviour::ClearAllEvents() {
    if (!HasWoken()) {
        ReportEnd();
    }
}

void UserDataBehaviour::ReportEnd() {
    // The flag is set before anything fires, so a listener that leads back here finds it set.
    if (std::exchange(destroyed_, true)) {
        return;
    }
    const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);
    if (luaWindow_) {
        destroyWindowEvent.FireEvent(luaWindow_);
    }
    destroyWindowEvent.Clear();
}

} // namespace Quarlow
