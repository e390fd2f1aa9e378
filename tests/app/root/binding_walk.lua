-- Calls one overload of a bound member with arguments that fit it, and then with each of them, and all of
-- them, replaced by each hostile value.

local walker = { returned = 0, raised = 0 }
local SceneObject, Object = Engine.SceneObject, Engine.Object

local invokers = {
    Constructor = function(target, _, ...) return target.class(...) end,
    Static = function(target, _, ...) return target.class[target.name](...) end,
    StaticGetter = function(target) return target.class[target.name] end,
    StaticSetter = function(target, _, value) target.class[target.name] = value end,
    Method = function(target, instance, ...) return instance[target.name](...) end,
    Getter = function(target, _, object) return object[target.name] end,
    Setter = function(target, _, object, value) object[target.name] = value end,
    Operator = function(target, instance, ...) return debug.getmetatable(instance)[target.name](...) end,
}

-- One value of each plain class that some call has returned, to serve as argument and receiver later.
local specimens, has_specimen = {}, {}

local function record(ok, result)
    local outcome = ok and "returned" or "raised"
    walker[outcome] = walker[outcome] + 1
    if ok and type(result) == "userdata" and not has_specimen[debug.getmetatable(result)] then
        has_specimen[debug.getmetatable(result)] = true
        if not pcall(Object.IsAlive, result) then
            specimens[#specimens + 1] = result
        end
    end
end

local function destroyed(object)
    Object.DestroyImmediate(object)
    return object
end

local function hostile_values(target)
    local orphan = SceneObject("destroyed")
    local transform = orphan.transform
    local _, instance = pcall(target.make_instance)
    return table.pack(nil, false, 0, -1, 1.5, "", "text", {}, print, Engine.Vector3.one, SceneObject("bare"),
                      destroyed(orphan), transform, type(instance) == "userdata" and destroyed(instance) or nil)
end

-- For each position, the first likely value that the overload takes there.
local function fitting_arguments(target)
    local object = SceneObject("text")
    local _, instance = pcall(target.make_instance)
    local likely = { 1, "text", true, object, object.transform, {}, function() end, table.unpack(specimens) }
    if type(instance) == "userdata" then
        table.insert(likely, 4, instance)
    end
    local arguments = {}
    for position = 1, target.arity do
        for _, value in ipairs(likely) do
            arguments[position] = value
            if target.first_mismatch(table.unpack(arguments, 1, target.arity)) ~= position then
                break
            end
            arguments[position] = nil
        end
    end
    return arguments
end

function walker.exercise(target)
    local fitting = fitting_arguments(target)
    local instance = type(fitting[1]) == "userdata" and fitting[1] or fitting[2]
    local hostile = hostile_values(target)

    local function call_with(value, first, last)
        local arguments = table.move(fitting, 1, target.arity, 1, {})
        for position = first, last do
            arguments[position] = value
        end
        record(pcall(invokers[target.kind], target, instance, table.unpack(arguments, 1, target.arity)))
    end

    call_with(nil, 1, 0)
    for index = 1, target.arity > 0 and hostile.n or 0 do
        for position = 1, target.arity do
            call_with(hostile[index], position, position)
        end
        if target.arity > 1 then
            call_with(hostile[index], 1, target.arity)
        end
    end
end

return walker
