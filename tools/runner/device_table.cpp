/*
 * Builds the Lua table through which a driver script sends touches, messages and screen changes to
 * the engine and reads back Java calls and usage. What finishes within one call is bound straight
 * to a C++ function. What spans frames is a Lua chunk that yields, and it gets the C++ helpers it
 * needs as arguments. Failed lookups raise ArgumentError, with the value that the script passed in
 * the message.
 */
#include "runner/device_table.h"

#include "android/java/java_layer.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "engine/toolkit/input/input_device.h"
#include "runner/usage.h"

#include <chrono>
#include <functional>

namespace Runner {
namespace {

using namespace Engine;
using Scripting::LuaValue;

/// What takes frames is written in Lua, since only Lua can yield.
constexpr std::string_view kWaits = R"(
local device, wall_clock, begin_tap = ...

function device.wait(frames)
    for _ = 1, frames or 1 do
        coroutine.yield()
    end
end

-- A frame for the press and one for the release; the driver runs at the start of the third.
function device.tap(object)
    begin_tap(object)
    device.wait(3)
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

// Seconds from an arbitrary start, so that only differences mean anything. The clock is steady: a
// change of the system's time neither shortens nor stretches the deadline of wait_until.
double WallClock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Without a safe width the whole width counts as safe: 1920 by 1080 alone passes 1920 for it.
void SetScreen(int width, int height, std::optional<int> safeWidth) {
    Screen::SetDisplay(width, height, safeWidth.value_or(width));
}

/// A scene object, or the name or path of an active one.
Ref<SceneObject> FindObject(const LuaValue& object) {
    return object.Type() == Scripting::LuaType::String ? SceneObject::Find(object.As<std::string>())
                                                       : object.As<Ref<SceneObject>>();
}

void Send(const LuaValue& receiver, const std::string& method, const std::optional<std::string>& text) {
    const Ref<SceneObject> object = FindObject(receiver);
    // An object that was not found and one that did not take the message end in the same error. A
    // missing text is sent as an empty one.
    if (!object || !object->SendMessage(method, text.value_or(""))) {
        throw ArgumentError(Format("send: {0} has no receiver for {1:q}", receiver.ToString(), method));
    }
}

// Only starts the tap and returns at once; the Lua side then yields three times so that the press
// and the release get their frames.
void BeginTap(const LuaValue& target) {
    const Ref<SceneObject> object = FindObject(target);
    if (!object) {
        throw ArgumentError(Format("tap: {0} is not there", target.ToString()));
    }
    InputDevice::Tap(*object);
}

/// The phase is a name, in any case, or its number.
void SendTouch(int finger, float x, float y, const LuaValue& phase) {
    const bool named = phase.Type() == Scripting::LuaType::String;
    for (const EnumEntry& entry : EnumEntries<TouchPhase>()) {
        // The type is tested before the conversion, so a string is compared with the names alone:
        // "1" does not select the phase numbered 1.
        if (named ? EqualsIgnoreCase(entry.name, phase.As<std::string>()) : entry.value == phase.As<int>()) {
            InputDevice::SendTouch(finger, {x, y}, static_cast<TouchPhase>(entry.value));
            return;
        }
    }
    throw ArgumentError(Format("touch: {0} is no phase", phase.ToString()));
}

/// An object is shown as the name of its class.
struct JavaValueToLua {
    LuaValue operator()(std::monostate) const { return nullptr; }
    LuaValue operator()(const Android::JavaObject& object) const { return object.ClassName(); }
    LuaValue operator()(const auto& plain) const { return plain; }
};

std::vector<Scripting::LuaTable> JavaCalls(Scripting::Environment& lua) {
    std::vector<Scripting::LuaTable> calls;
    for (const Android::JavaCall& call : Android::JavaLayer::Calls()) {
        std::vector<LuaValue> arguments;
        for (const Android::JavaValue& argument : call.arguments) {
            arguments.push_back(std::visit(JavaValueToLua(), argument.Value()));
        }
        // The reference holds until the next emplace_back, which may move the tables; it is filled
        // within this same pass.
        const Scripting::LuaTable& entry = calls.emplace_back(lua.NewTable());
        entry.Set("class", call.className);
        entry.Set("method", call.method);
        entry.Set("arguments", arguments);
    }
    return calls;
}

} // namespace

Scripting::LuaTable MakeDeviceTable(Scripting::Environment& lua) {
    Scripting::LuaTable device = lua.NewTable();
    device.Set("focus", std::function(&FrameLoop::AnnounceFocus));
    // Keeps a reference to the environment, which must therefore outlive the table. Each call
    // builds new tables from the calls recorded so far.
    device.Set("java_calls", std::function([&lua] { return JavaCalls(lua); }));
    device.Set("pause", std::function(&SetPaused));
    device.Set("send", std::function(&Send));
    device.Set("set_screen", std::function(&SetScreen));
    device.Set("touch", std::function(&SendTouch));
    device.Set("usage", std::function(&MeasureUsage));
    // The chunk adds wait, tap and wait_until to this same table. The clock and BeginTap reach it
    // as locals, so a script finds neither on the table.
    lua.Load(kWaits, "device").Call(device, std::function(&WallClock), std::function(&BeginTap));
    return device;
}

} // namespace Runner
