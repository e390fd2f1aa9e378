-- The start module. The client requires it once the content is up to date and mounted.

local story = require "lib.story"
local LuaManager = Quarlow.Lua.LuaManager

-- Each is a module in game/ with a function `play`. Read them in this order.
local chapters = { "login", "gate", "explore", "portal", "chart", "camp" }

LuaManager.CloseUpdateDialog()
print("Patched to version " .. Quarlow.FileSystem.MirvFS.GetVersion("main"))

story.start(function()
    while true do
        local adventure = {} -- What one chapter leaves for the next.
        for _, chapter in ipairs(chapters) do
            require("game." .. chapter).play(adventure)
        end
    end
end)
