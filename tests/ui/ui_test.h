/*
 * Gives a test a running UI with a panel to put windows in, and Lua helpers for building objects
 * and recording events. SetUp starts the client, then asks SetScreen for a display, then starts
 * the UI, so an override decides the size of the first layout. In scripts `box` places images and
 * `watch` appends their events to `heard`, which Heard hands back to C++.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/toolkit/input/input_device.h"
#include "support/client/client_test.h"
#include "ui/manager/ui_manager.h"

namespace Testing {

/// Runs the UI on a screen of 1920 by 1080, with some helpers for the test's scripts.
class UITest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        SetScreen();
        StartScriptedUI();
    }

    /// Gives the UI another screen to start on.
    virtual void SetScreen() {}

    void StartScriptedUI() {
        panel = StartUI();
        // `last` is kept by event name, so a later event of the same name on another object
        // replaces the payload. `near` allows a difference of 0.01 and looks only at as many
        // values as it was told to expect; further results are ignored.
        RunLua(R"(
            UI, Events = Quarlow.UI.UIManager, Quarlow.UI.EventTriggerHelper
            heard, last = {}, {}

            -- An image, placed from its parent's lower left. It is also a global of that name.
            function box(name, parent, x, y, width, height)
                local object = UI.CreateEmpty(name, parent)
                object:AddComponent("UIImage")
                Quarlow.Lua.RectTransformStaticFunctions.SetAnchorAndOffset(
                    object, 0, 0, 0, 0, x, y, x + width, y + height)
                _G[name] = object
                return object
            end

            -- Records those events of the object as "name.Event", and keeps each one's latest payload.
            function watch(object, events)
                for event in events:gmatch("%a+") do
                    Events["Add" .. event .. "Listener"](object, function(self, data, window)
                        assert(window.object == object)
                        table.insert(heard, self.name .. "." .. event)
                        last[event] = data
                    end, {name = object.name})
                end
            end

            function near(expected, ...)
                for i, value in ipairs(expected) do
                    local actual = select(i, ...)
                    assert(math.abs(actual - value) < 0.01, ("#%d is %s, not %s"):format(i, actual, value))
                end
            end)");
    }

    /// What has been recorded since the last call.
    std::string Heard() {
        // Puts a new table in place before joining the old one, so the next call starts empty. The
        // entries must form a list of strings or numbers.
        return RunLua<std::string>("local all = heard heard = {} return table.concat(all, ' ')");
    }

    static Engine::Ref<Engine::SceneObject> Find(std::string_view name) {
        return Engine::SceneObject::Find(name);
    }

    // What StartUI returned; it is set only once StartScriptedUI has run.
    Engine::Ref<Engine::SceneObject> panel;
};

} // namespace Testing
