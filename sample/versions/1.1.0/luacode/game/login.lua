-- Asks the update site where the game server is, and logs in there.

local server = require "lib.server"
local story = require "lib.story"

local ACCOUNT = "wanderer"

local function find_game_server()
    local site = Quarlow.FileSystem.MirvFS.GetVersionMeta("main"):GetVersionServer()[1]
    local address = story.wait_for_callback(function(answered)
        Quarlow.NetManager.HttpGetRequestAsync(site .. "/game_server.txt", answered)
    end)
    local host, port = assert(address, "the site names no game server"):match("(.+):(%d+)")
    return host, tonumber(port)
end

local login = {}

function login.play()
    local host, port = find_game_server()
    server.log_in(host, port, ACCOUNT, "") -- The loopback server asks for no token.
    print(('Logged in as "%s" over the enciphered link'):format(ACCOUNT))
end

return login
