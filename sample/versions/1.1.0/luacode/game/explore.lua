-- A generated dungeon, a window over it, and a walk on the navigation mesh.

local Dungeon = require "world.dungeon"
local Minimap = require "world.minimap"
local Window = require "lib.window"
local sound = require "lib.sound"
local story = require "lib.story"
local LuaManager, Direction = Quarlow.Lua.LuaManager, Quarlow.Lua.DirectionState
local UI, Events = Quarlow.UI.UIManager, Quarlow.UI.EventTriggerHelper
local Walking = Quarlow.Lua.NavMeshStaticFunctions

local HEARTS = 5

local function same(a, b)
    return a.x == b.x and a.y == b.y
end

-- Lets the player steer, and gives a function that ends this. Whatever is added here is taken back there: the
-- client keeps a listener, and all that it refers to, until it is removed.
local function take_orders(dungeon, hud)
    local hero, goal = dungeon.hero, dungeon.jump_point

    -- A tap on no window is a tap on the ground.
    local ground_listener = UI.AddNoTargetWindowGlobalClickListener(function(_, touch)
        Walking.MoveToScreenPos(hero, touch.position.x, touch.position.y)
    end, hud)

    local travel = hud:child("Travel").object
    local travel_listener = Events.AddPointerClickListener(travel, function()
        Walking.MoveTo(hero, goal.x, goal.y)
    end, hud)
    travel:SetActive(true)

    LuaManager.SetLuaOnDirectionChangeDelegate(function(direction)
        Quarlow.Lua.SpriteRendererStaticFunctions.SetXFlip(hero:FindChild("Body"), direction > Direction.Down)
    end)

    return function()
        UI.RemoveNoTargetWindowGlobalClickListener(ground_listener)
        Events.RemovePointerClickListener(travel, travel_listener)
        travel:SetActive(false)
        LuaManager.SetLuaOnDirectionChangeDelegate(nil)
    end
end

-- Follows the hero from cell to cell, and gives the number of steps. A monster on the way costs a heart.
local function walk_to_jump_point(dungeon, hud, minimap)
    local cell, steps, hearts = dungeon:hero_cell(), 0, HEARTS
    minimap:move_hero(cell)

    while not same(cell, dungeon.jump_point) do
        story.wait_until(function() return not same(cell, dungeon:hero_cell()) end)
        cell, steps = dungeon:hero_cell(), steps + 1
        minimap:move_hero(cell)

        local monster = dungeon:defeat_monster_near(cell)
        if monster then
            minimap:remove_monster(monster)
            sound.play("crumble")
            if hearts > 1 then
                hud:child("Status/Heart" .. hearts):set_color(0.2, 0.25, 0.35)
                hearts = hearts - 1
            end
        end
    end
    return steps
end

local explore = {}

function explore.play(adventure)
    local dungeon = Dungeon.load()
    local hud = Window.open("ui/hud", "hud")
    local minimap = Minimap.new(hud:child("Map").object, dungeon)
    adventure.dungeon, adventure.hud, adventure.minimap = dungeon, hud, minimap
    sound.play("ruin")
    print(("Generated a dungeon of %d cells with %d monsters"):format(#minimap.ground, #dungeon.monsters))

    local stop_taking_orders = take_orders(dungeon, hud)
    local steps = walk_to_jump_point(dungeon, hud, minimap)
    stop_taking_orders()

    local goal = dungeon.jump_point
    Walking.StopWalking(dungeon.hero)
    Walking.FlyTo(dungeon.hero, goal.x, goal.y)
    print(("Walked %d cells to the jump point at (%d, %d)"):format(steps, goal.x, goal.y))
end

return explore
