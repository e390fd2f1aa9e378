-- A scene of a bundle, loaded beside the first one. Its camera's image goes to the panel behind all windows.

local story = require "lib.story"
local Scenes, UI = Quarlow.GameSceneManager, Quarlow.UI.UIManager

local Scene = {}
Scene.__index = Scene

-- Loads and unloads report their progress once a frame, each kind to the one function that is set for it.
local function run(set_callback, begin)
    local result
    story.wait_for_callback(function(finished)
        set_callback(function(_, is_done)
            if is_done then
                finished()
            end
        end)
        result = begin()
    end)
    set_callback(nil)
    return result
end

local function set_panel_opacity(opacity)
    UI.UIRoot:FindChild("ScenePanel"):GetComponent("Engine.RawImage").color = Engine.Color(1, 1, 1, opacity)
end

function Scene.load(bundle, name)
    local handle = run(Scenes.SetLuaLoadAdditiveSceneCallBack, function()
        return Scenes.LoadAdditiveScene(bundle, name)
    end)
    Scenes.SetSceneActive(name) -- New objects without a parent now go into it, and end with it.
    set_panel_opacity(1)
    return setmetatable({ name = name, handle = handle }, Scene)
end

function Scene:find(root_name)
    return assert(Scenes.GetSceneRootObjectByName(self.name, root_name), "no such object")
end

function Scene:unload()
    set_panel_opacity(0)
    run(Scenes.SetLuaUnLoadAdditiveSceneCallBack, function() Scenes.ReleaseScene(self.handle) end)
end

return Scene
