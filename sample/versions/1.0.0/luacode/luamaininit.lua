-- The start module as shipped. It runs only where no update replaces it, so it is also the one to copy for a
-- script of your own: scripts/run --script FILE

local LuaManager = Quarlow.Lua.LuaManager

LuaManager.CloseUpdateDialog()
print("Hello from version " .. Quarlow.FileSystem.MirvFS.GetVersion("main"))

LuaManager.SetLuaUpdateDelegate(function()
    Engine.Application.Quit()
end)
