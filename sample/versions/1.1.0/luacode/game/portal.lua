-- A timeline. Its tracks lift the hero and spawn a flare by themselves; its trigger clips call the script, which
-- passes their values on to an effect of the camera.

local story = require "lib.story"
local Timelines, Events = Quarlow.G7.TimeLine.TimelineManager, Quarlow.G7.TimeLine.EventTriggerHelper
local TimeSkill = Quarlow.Lua.TimeSkillStaticFunctions

local portal = {}

function portal.play(adventure)
    local hero, camera = adventure.dungeon.hero, Quarlow.GlobalCameras.GetCamera("Main")
    TimeSkill.EnableTimeSkill(camera)
    TimeSkill.SetTimeSkillPropertyValue(camera, "useColorGrading", 1)

    -- Clips look for their listeners as the timeline starts, so this comes first.
    local director = hero:FindChild("Timeline")
    local listener = Events.AddTriggerBehaviourPlayListener(director, function(_, thousandths, property)
        TimeSkill.SetTimeSkillPropertyValue(camera, property, thousandths)
    end)

    -- Each track acts on the hero's child of the same name. The handle keeps the timeline's bundle loaded.
    local handle
    story.wait_for_callback(function(stopped)
        Timelines.SetTimelineStopCallback(stopped)
        handle = Timelines.PlayDynamicTimeline(hero, "ascent", "story/portal")
    end)

    Timelines.SetTimelineStopCallback(nil)
    Timelines.ReleaseTimeline(handle)
    Events.RemoveTriggerBehaviourPlayListener(director, listener)
    TimeSkill.RemoveTimeSkill(camera)
    print('Played the timeline "ascent", with an effect on the camera')
end

return portal
