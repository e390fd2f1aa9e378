/*
 * Finds the component that holds an object's user data, and has UIManager make the window table
 * first where there is none.
 */
#include "ui/events/event_trigger_helper.h"

#include "ui/manager/ui_manager.h"

namespace Quarlow::UI {

Ref<UserDataBehaviour> EventTriggerHelper::GetUserDataBehaviour(SceneObject& object) {
    if (!object.GetComponent<UserDataBehaviour>()) {
        UIManager::GetLuaWindow(object);
    }
    // The component is looked up again because GetLuaWindow is called for its effect alone. The
    // object may not have outlived that call, and the caller then gets null.
    return object.IsAlive() ? object.GetComponent<UserDataBehaviour>() : nullptr;
}

} // namespace Quarlow::UI
