-- A window with a button, whose tap goes to the game server and back; then a sound.

local server = require "lib.server"
local sound = require "lib.sound"
local Window = require "lib.window"

local KNOCK = 300 -- A message type of the game's own. The loopback server sends every message back.

local gate = {}

function gate.play()
    local window = Window.open("ui/gate", "gate")
    print("Opened the gate window")

    window:child("Knock"):wait_for_click()
    local answer = server.ask(KNOCK, "Is anybody there?")
    window:child("Message"):set_text(answer)
    print(('The server echoes "%s"'):format(answer))

    sound.play_to_end("creak")
    print('Played the cue "creak"')
    window:close()
end

return gate
