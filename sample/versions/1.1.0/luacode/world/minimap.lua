-- The minimap of a dungeon. The client's component draws map files, so a generated dungeon starts from a blank
-- sheet, and reveals the cells along the navigation mesh. It counts in rows and columns: y comes first.

local Minimap = {}
Minimap.__index = Minimap

local HERO, MONSTER, PORTAL = 1, 2, 3 -- Types of marker. The client takes type 1 for the player's.
local PORTAL_ID = 0 -- A monster's marker has the monster's number.
local SIGHT = 5 -- In cells.

-- The cells of ground, as {row, column}: those whose four neighbours the hero can approach, which leaves out the rim.
local function survey(dungeon, rows, columns)
    local cells = {}
    for y = 0, rows - 1 do
        for x = 0, columns - 1 do
            if dungeon:can_approach(x - 1, y) and dungeon:can_approach(x + 1, y)
                and dungeon:can_approach(x, y - 1) and dungeon:can_approach(x, y + 1) then
                table.insert(cells, { y, x })
            end
        end
    end
    return cells
end

function Minimap.new(object, dungeon)
    local map = Quarlow.G7.Scene.MiniMap.MiniMap.GetMiniMap(object)
    map:Init("maps", "sheet")
    map:InitSprite(HERO, "art/icons", "hero_dot")
    map:InitSprite(MONSTER, "art/icons", "monster_dot")
    map:InitSprite(PORTAL, "art/icons", "portal_dot")

    -- Ground has two looks. All of it starts in the outer, dim one, and gets the inner one once it is seen.
    local rows, columns = map.GroundRowCount, map.GroundColCount
    local ground = survey(dungeon, rows, columns)
    map:InitDynamicGround({}, ground)
    map:GenerateMiniMap()
    map:SetSmall()
    map:SetCenter((rows - 1) / 2, (columns - 1) / 2)

    map:AddObject(PORTAL_ID, PORTAL, dungeon.jump_point.y, dungeon.jump_point.x, false)
    for number, monster in ipairs(dungeon.monsters) do
        map:AddObject(number, MONSTER, monster.y, monster.x, true)
    end
    return setmetatable({ map = map, ground = ground }, Minimap)
end

function Minimap:move_hero(cell)
    local seen = {}
    for _, place in ipairs(self.ground) do
        if (place[1] - cell.y) ^ 2 + (place[2] - cell.x) ^ 2 <= SIGHT ^ 2 then
            table.insert(seen, place)
        end
    end
    self.map:SetDynamicGround(seen, {})
    self.map:SetMiniMapRT(false) -- Draws what is revealed.
    self.map:MoveActor(cell.y, cell.x)
end

function Minimap:remove_monster(number)
    self.map:RemoveObject(number)
end

function Minimap:unfold()
    self.map:SetFullScreen()
end

return Minimap
