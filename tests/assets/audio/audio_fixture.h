/*
 * Starts a client with one cue sheet that holds a short cue and a long one, and turns the
 * script-side end and stop callbacks into a log that tests read back. A test can react to an event
 * by defining the Lua globals OnEnd or OnStop, which run after the event is noted.
 */
#pragma once

#include "engine/media/cue_sheet.h"
#include "engine/media/sound_source.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Testing {

/// Scripts find the manager in `Audio`, and its callbacks note what they hear in `heard`.
class AudioTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Id 1 has volume 0.5; lengths are in milliseconds.
        StartAudio({{1, "short", 40, 0.5F}, {2, "long", 1000}});
        RunLua(R"(
            Audio, heard = Quarlow.AudioManager, ""
            Audio.SetCuePlayEndCallBackFunc(function(sheet, cue)
                heard = heard .. "end " .. cue .. ";"
                if OnEnd then OnEnd(sheet, cue) end
            end)
            Audio.SetCuePlayStopCallBackFunc(function(sheet, cue)
                heard = heard .. "stop " .. cue .. ";"
                if OnStop then OnStop(sheet, cue) end
            end))");
    }

    // Reading also empties the log, so each check covers what was heard since the last one.
    std::string TakeHeard() { return RunLua<std::string>(R"(local h = heard; heard = ""; return h)"); }
    static bool SheetIsLoaded() { return Engine::CueSheets::Find("main:test") != nullptr; }
    static std::vector<Engine::Ref<Engine::SoundSource>> Sources(std::string_view object = "BGM") {
        return Engine::SceneObject::Find(object)->GetComponents<Engine::SoundSource>();
    }
};

} // namespace Testing
