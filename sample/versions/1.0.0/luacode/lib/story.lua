-- Lets a script read as a sequence, though it waits for frames, taps and servers on the way.

local story = {}

-- Plays the function as a coroutine, a little in each frame. An error ends the application with status 1.
function story.start(play)
    local thread = coroutine.create(play)
    Quarlow.Lua.LuaManager.SetLuaUpdateDelegate(function()
        if coroutine.status(thread) == "suspended" then
            local ok, problem = coroutine.resume(thread)
            if not ok then
                Engine.Application.Quit(1)
                error(debug.traceback(thread, problem), 0)
            end
        end
    end)
end

-- Asks once a frame, and returns the first answer that is neither nil nor false.
function story.wait_until(ask)
    local answer = ask()
    while not answer do
        coroutine.yield()
        answer = ask()
    end
    return answer
end

-- Hands `begin` a callback, and returns what that is called with.
function story.wait_for_callback(begin)
    local results
    begin(function(...) results = table.pack(...) end)
    story.wait_until(function() return results end)
    return table.unpack(results, 1, results.n)
end

return story
