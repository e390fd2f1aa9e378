-- The generated dungeon. The scene's DungeonGenerator lays it out, and tells the scripts what it placed where.
-- A cell is a table {x, y}, counted from the upper left.

local Scene = require "lib.scene"
local story = require "lib.story"
local Walking = Quarlow.Lua.NavMeshStaticFunctions

local Dungeon = {}
Dungeon.__index = Dungeon

local placed -- What the generation under way has reported.

-- The generator calls these globals by name.
SceneManager = {}
EventManager = { Temp = {} }

function SceneManager.GenDungeonProgressCallback(_, progress)
    if progress == 0.1 then
        placed = { monsters = {} }
    end
end

function EventManager.Temp.AddDynamicEnemyBattleEvent(x, y)
    table.insert(placed.monsters, { x = x, y = y })
end

function EventManager.Temp.AddJumpPoint(x, y)
    placed.jump_point = { x = x, y = y }
end

function Dungeon.load()
    local scene = Scene.load("scenes/ruin", "ruin")
    local hero = scene:find("Hero")

    -- The generation starts by itself a few frames later, and ends by putting the hero on the navigation mesh.
    story.wait_until(function() return Walking.HasAgent(hero) end)
    local dungeon = { scene = scene, hero = hero, monsters = placed.monsters, jump_point = placed.jump_point }
    return setmetatable(dungeon, Dungeon)
end

function Dungeon:unload()
    self.scene:unload()
end

-- A path that ends short of its target counts too, so this also holds for the cells that border on the ground.
function Dungeon:can_approach(x, y)
    return Walking.IsReachable(self.hero, x, y)
end

function Dungeon:hero_cell()
    local position = self.hero.transform.position
    return { x = math.floor(position.x / 0.4 + 0.5), y = math.floor(position.z / -0.56 + 0.5) }
end

-- Removes a monster that stands on or beside the cell, and gives its number.
function Dungeon:defeat_monster_near(cell)
    for number, monster in ipairs(self.monsters) do
        if not monster.defeated and math.abs(monster.x - cell.x) + math.abs(monster.y - cell.y) <= 1 then
            monster.defeated = true
            Quarlow.G7.Scene.DungeonGenerator.RemoveEnemy(monster.x, monster.y)
            return number
        end
    end
end

return Dungeon
