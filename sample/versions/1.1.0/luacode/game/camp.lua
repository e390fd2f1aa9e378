-- The end. Closing a window or a scene gives back the bundles, textures and listeners that came with it.

local Window = require "lib.window"
local server = require "lib.server"
local sound = require "lib.sound"

local camp = {}

function camp.play(adventure)
    sound.stop("ruin")
    adventure.hud:close()
    adventure.dungeon:unload()
    server.log_out()
    print("Left the dungeon and logged out")

    local window = Window.open("ui/camp", "camp")
    window:child("Again"):wait_for_click()
    window:close()
end

return camp
