#pragma once

#include "core/vocabulary.h"

#include <string_view>

namespace Quarlow::UI {

/// The name of the Lua class that makes the object's window table, decided by the components on the object
/// itself: "Text", "Button", "Image" and so on, and "Window" for a plain container.
std::string_view GetLuaWindowType(const SceneObject& object);

} // namespace Quarlow::UI
