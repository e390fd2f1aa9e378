/*
 * Takes the window table from UIManager at once or, while the holder is still binding, from its
 * signal later.
 */
#include "ui/manager/cached_window.h"

#include "engine/scene/scene_object.h"
#include "ui/manager/ui_manager.h"
#include "ui/manager/user_data_behaviour.h"

namespace Quarlow::UI {

void CachedWindow::Fetch(SceneObject& object) {
    if (const auto holder = object.GetComponent<UserDataBehaviour>(); holder && holder->IsBinding()) {
        // Kept as a member, so the connection ends with the object that the callback captures.
        pending_ = holder->bound.Connect([this](const LuaTable& table) { table_ = table; });
    } else {
        table_ = UIManager::GetLuaWindow(object);
    }
}

} // namespace Quarlow::UI
