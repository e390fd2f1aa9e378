-- A restless player, who plays the game SOAK_ROUNDS times with stray fingers all over the screen.
--
-- The first round fills the caches that last for the run. After each later one, back in the camp, the client must
-- hold exactly what it held after the first, and its memory must be level.

local ROUNDS = assert(math.tointeger(tonumber(os.getenv("SOAK_ROUNDS"))), "SOAK_ROUNDS must be a whole number")
assert(ROUNDS >= 2, "a soak takes two rounds at least")

local BUTTONS = { "Gate/Knock", "Hud/Travel", "Hud/Unfold", "Hud/Leave" }
local FINGERS = 3
local PATIENCE = 120 -- Seconds for a round, on a busy machine under the sanitizers.

local COUNTS = { "bundles", "bundle_references", "pooled_textures", "scene_objects", "engine_objects",
                 "lua_references", "busy_threads", "descriptors" }

-- How far memory may lie above its first value. Tables keep the room that the largest dungeon so far needed, so
-- there is some slack; it does not grow with the rounds.
local KB = 1024
local SLACK = { lua_bytes = 128 * KB, heap_bytes = 2048 * KB }

local random = require("pcg").new(ROUNDS)
local find = Engine.SceneObject.Find

local held = {} -- Positions by finger. Finger 0 is left to `device.tap`.
local touches = 0

local function touch(finger, place, phase)
    device.touch(finger, place.x, place.y, phase)
    held[finger] = (phase == "began" or phase == "moved") and place or nil
    touches = touches + 1
end

-- One finger presses, slides, lifts, or is taken away by the system.
local function fidget()
    local finger, roll = random:random(FINGERS), random:random(10)
    local anywhere = { x = random:random(0, Engine.Screen.width), y = random:random(0, Engine.Screen.height) }
    if not held[finger] then
        touch(finger, anywhere, "began")
    elseif roll <= 2 then
        touch(finger, anywhere, "moved")
    else
        touch(finger, held[finger], roll == 3 and "canceled" or "ended")
    end
end

local function fidget_for(frames)
    for _ = 1, frames do
        fidget()
        device.wait()
        if find("Camp") then
            break
        end
    end
    for finger = 1, FINGERS do
        if held[finger] then
            touch(finger, held[finger], "canceled")
        end
    end
    device.wait()
end

-- A stray finger may press any button, or send the hero astray. So this takes the game as it finds it.
local function play_to_camp()
    local deadline = os.time() + PATIENCE
    while not find("Camp") do
        assert(os.time() < deadline, "the round does not end")
        fidget_for(random:random(12))
        for _, path in ipairs(BUTTONS) do
            if find(path) then
                device.tap(path)
                break
            end
        end
        device.wait(random:random(60))
    end
end

local function leave_camp()
    device.tap("Camp/Again")
    device.wait_until(function() return not find("Camp") end)
end

local function measure()
    collectgarbage()
    local usage = device.usage()
    usage.busy_threads = usage.threads - usage.idle_threads
    return usage
end

-- Pool threads, pooled textures and closed links all linger for a while before they go.
local function measure_at_rest()
    device.wait_until(function() return measure().idle_threads == 0 end)
    local rested = os.time() + 2
    device.wait_until(function() return os.time() >= rested end)
    device.wait(30)
    return measure()
end

local function excess(first, now)
    local found = {}
    for _, name in ipairs(COUNTS) do
        if now[name] ~= first[name] then
            table.insert(found, ("%s went from %d to %d"):format(name, first[name], now[name]))
        end
    end
    for name, slack in pairs(SLACK) do
        if now[name] > first[name] + slack then
            table.insert(found, ("%s grew from %d to %d"):format(name, first[name], now[name]))
        end
    end
    return found[1] and table.concat(found, ", ")
end

local function expect_level(first, round)
    local deadline = os.time() + 20
    repeat
        device.wait(20)
        local now = measure()
        local problem = excess(first, now)
        if problem and os.time() >= deadline then
            error(("after round %d, %s"):format(round, problem), 0)
        end
    until not problem
end

local function report(first, last)
    local row = "Soak: %-18s %10s %10s"
    print(row:format("", "first", "last"))
    for _, name in ipairs(COUNTS) do
        print(row:format((name:gsub("_", " ")), first[name], last[name]))
    end
    for _, kind in ipairs({ "lua", "heap", "resident" }) do
        print(row:format(kind .. " KB", first[kind .. "_bytes"] // KB, last[kind .. "_bytes"] // KB))
    end
    print(("Soak: level after %d rounds and %d stray touches"):format(ROUNDS, touches))
end

device.wait_until(function() return find("Gate") end)
play_to_camp()
local first = measure_at_rest()

for round = 2, ROUNDS do
    leave_camp()
    play_to_camp()
    expect_level(first, round)
    if round % 20 == 0 then
        local now = measure()
        print(("Soak: round %d, Lua %d KB, heap %d KB"):format(round, now.lua_bytes // KB, now.heap_bytes // KB))
    end
end

local last = measure_at_rest()
local problem = excess(first, last)
assert(not problem, problem)
report(first, last)
