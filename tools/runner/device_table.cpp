#include "runner/device_table.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"

#include <chrono>
#include <functional>

namespace Runner {
namespace {

using namespace Engine;
using Scripting::LuaValue;

/// What takes frames is written in Lua, since only Lua can yield.
constexpr std::string_view kWaits = R"(
local device, wall_clock = ...

function device.wait(frames)
    for _ = 1, frames or 1 do
        coroutine.yield()
    end
end

function device.wait_until(predicate, seconds)
    seconds = seconds or 60
    local deadline = wall_clock() + seconds
    while true do
        local result = predicate()
        if result then
            return result
        elseif wall_clock() >= deadline then
            error(("wait_until: still false after %g s"):format(seconds), 2)
        end
        coroutine.yield()
    end
end
)";

double WallClock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetScreen(int width, int height, std::optional<int> safeWidth) {
    Screen::SetDisplay(width, height, safeWidth.value_or(width));
}

/// The receiver is a scene object, or the name or path of an active one.
void Send(const LuaValue& receiver, const std::string& method, const std::optional<std::string>& text) {
    const Ref<SceneObject> object = receiver.Type() == Scripting::LuaType::String
                                        ? SceneObject::Find(receiver.As<std::string>())
                                        : receiver.As<Ref<SceneObject>>();
    if (!object || !object->SendMessage(method, text.value_or(""))) {
        throw ArgumentError(Format("send: {0} has no receiver for \"{1}\"", receiver.ToString(), method));
    }
}

} // namespace

Scripting::LuaTable MakeDeviceTable(Scripting::Environment& lua) {
    Scripting::LuaTable device = lua.NewTable();
    device.Set("focus", std::function(&FrameLoop::AnnounceFocus));
    device.Set("pause", std::function(&SetPaused));
    device.Set("send", std::function(&Send));
    device.Set("set_screen", std::function(&SetScreen));
    lua.Load(kWaits, "device").Call(device, std::function(&WallClock));
    return device;
}

} // namespace Runner
