-- The link to the game server. The client does the handshake, the cipher and the heartbeats.

local story = require "lib.story"
local Codec = Quarlow.Net.ProtocolBufferStaticFunctions

local LOGIN_ANSWER = 102

local server = {}
local client

-- Waits for a message of that type, and returns it with its fields still to be read. Others are dropped.
local function receive(wanted)
    return story.wait_until(function()
        for message in client.Pop, client do
            local _, message_type = Codec.ReadUInt32(message)
            if message_type == wanted then
                return message
            end
        end
        if client:IsServerClosed() or client:IsClientClosed() then
            error("the link to the game server ended, with cause " .. client:GetOfflineInfo().offtype)
        end
    end)
end

function server.log_in(host, port, account, token)
    client = Quarlow.NetManager.ConnectToServer(host, port, account, token, "sample", {})
    client:StartHeart()
    receive(LOGIN_ANSWER)
end

function server.log_out()
    client:Close()
    client = nil
end

-- Sends a message of one text, and returns the text of the answer, which has the same type.
function server.ask(message_type, text)
    local message = Quarlow.Net.ProtocolBuffer.Create(64, 10)
    Codec.WriteUInt32(message, message_type)
    Codec.WriteProtocolString(message, text)
    client:SendLuaProtocol(message)

    local ok, answer = Codec.ReadProtocolString(receive(message_type))
    assert(ok, "the answer holds no text")
    return answer
end

return server
