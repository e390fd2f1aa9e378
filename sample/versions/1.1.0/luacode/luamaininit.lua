-- The start module. The client requires it once the content is up to date and mounted.

local story = require "lib.story"
local LuaManager = Quarlow.Lua.LuaManager

-- Each is a module in game/ with a function `play`.
local chapters = { "login", "gate" }

LuaManager.CloseUpdateDialog()
print("Patched to version " .. Quarlow.FileSystem.MirvFS.GetVersion("main"))

story.start(function()
    for _, chapter in ipairs(chapters) do
        require("game." .. chapter).play()
    end
end)
