-- Cues of the sheet audios/game.acb. The client loads a sheet for its first cue, and drops it after its last.

local story = require "lib.story"
local Audio = Quarlow.AudioManager

local SHEET, VOLUME = "main:game", 1

local sound = {}

function sound.play(cue)
    Audio.PlayBGM(SHEET, cue, VOLUME)
end

function sound.stop(cue)
    Audio.StopBGM(SHEET, cue)
end

function sound.play_to_end(cue)
    story.wait_for_callback(function(ended)
        Audio.SetCuePlayEndCallBackFunc(function(_, name)
            if name == cue then
                ended()
            end
        end)
        sound.play(cue)
    end)
    Audio.SetCuePlayEndCallBackFunc(nil)
end

return sound
