-- The Lua side of UI objects. The client asks for one table for each object, from the class of the object's
-- window type. This game is small, and uses one class for all.

local story = require "lib.story"
local UI, Events = Quarlow.UI.UIManager, Quarlow.UI.EventTriggerHelper

local Window = {}
Window.__index = Window

function Window.Create(object)
    return setmetatable({ object = object }, Window)
end

UI.InitLuaWindows({ Window = Window, Image = Window, RawImage = Window, Text = Window, Button = Window })

-- Shows a template of a bundle. The bundle stays loaded until the window is closed.
function Window.open(bundle, template)
    return assert(UI.CreateLuaWindow(bundle, template), "no such window")
end

function Window:close()
    UI.Destroy(self.object)
end

function Window:child(path)
    return assert(UI.GetChildLuaWindow(self.object, path), "no such child")
end

function Window:set_text(text)
    self.object:GetComponent("Engine.Text").text = text
end

function Window:set_color(r, g, b)
    self.object:GetComponent("Engine.Graphic").color = Engine.Color(r, g, b, 1)
end

function Window:wait_for_click()
    local listener
    story.wait_for_callback(function(clicked)
        listener = Events.AddPointerClickListener(self.object, clicked, self)
    end)
    Events.RemovePointerClickListener(self.object, listener)
end

return Window
