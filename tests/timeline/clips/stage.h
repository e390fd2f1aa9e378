/*
 * Builds timeline descriptions as JSON text and stages a small scene that plays them. The builders
 * nest: clips go into a track, tracks into a timeline, and that text into the scene as the show's
 * director's timeline. Loading the scene also installs Lua helpers that record what the manager's
 * callbacks report, so a test script can compare the record with one expected line.
 */
#pragma once

#include "base/text.h"
#include "scene/walking/walled_yard.h"

namespace Testing {

/// Writes timelines. Type names leave out "Quarlow.G7.TimeLine.".
class StageTest : public WalledYardTest {
public:
    // The comma before the fields is always written, so they must hold at least one JSON member.
    // They are spliced in as they stand, while the doubled braces are format escapes for single
    // ones.
    static std::string Clip(double start, double duration, std::string_view type, std::string_view fields) {
        return Base::Format(
            R"({{"start": {0}, "duration": {1}, "asset": {{"$type": "Quarlow.G7.TimeLine.{2}", {3}}}}})",
            start, duration, type, fields);
    }

    /// `call` is the method and then its arguments, with "|" between them.
    static std::string Event(double start, double duration, const std::string& family,
                             std::string_view call) {
        // "Jump|a|b" gives the method "Jump" and the args ["a", "b"]. Each piece is quoted without
        // escaping, so it must not contain a quote or a backslash.
        std::vector<std::string> texts = Base::Split(call, '|');
        for (std::string& text : texts) {
            text = Base::Format(R"("{0}")", text);
        }
        return Clip(start, duration, family + "EventClip",
                    Base::Format(R"("template": {{"method": {0}, "args": [{1}]}})", texts[0],
                                 Base::Join(std::span(texts).subspan(1), ", ")));
    }

    static std::string Track(std::string_view type, std::string_view name,
                             const std::vector<std::string>& clips) {
        // An empty type stands for the engine's plain track, whose name lies outside the usual
        // prefix.
        const std::string full =
            type.empty() ? "Engine.TrackAsset" : Base::Format("Quarlow.G7.TimeLine.{0}", type);
        return Base::Format(R"({{"$type": "{0}", "name": "{1}", "clips": [{2}]}})", full, name,
                            Base::Join(clips, ", "));
    }

    static std::string Timeline(const std::vector<std::string>& tracks) {
        return R"({"tracks": [)" + Base::Join(tracks, ", ") + "]}";
    }

    /// Loads the scripts' `stage`, with the children `actor`, `prop` and `show`. The last has a director for
    /// the timeline, which exposes the prop as "prop". What the manager reports goes to `heard`.
    void SetStage(const std::string& timeline = "null") {
        // The timeline is pasted in unquoted, so the default becomes a JSON null.
        LoadScene(R"({"objects": [
            {"name": "Root", "tag": "DungeonSceneRoot", "children": [)" +
                  std::string(kFloor) + R"(], "components": {
              "Quarlow.G7.Scene.CustomNavMeshBuilder": {}, "Quarlow.FirstSceneTopDown": {"Actor": "/Stage/Actor"}}},
            {"name": "Stage", "children": [
              {"name": "Actor", "position": [0.4, 0, -0.56], "components": {)" +
                  std::string(kAnimator) + R"(,
                "Quarlow.G7.Scene.FreeWalking": {"Speed": 2}}},
              {"name": "Prop"},
              {"name": "Show", "components": {"Engine.PlayableDirector": {
                "references": {"prop": "../Prop"}, "timeline": )" +
                  timeline + "}}}]}]}");
        Listen();
        // Each expect covers what was heard since the last one, because it empties the record
        // before it compares. Words are joined by spaces and entries by commas: hear("play", "a")
        // and hear("pause", "a") read "play a, pause a". Error level 2 blames the calling script
        // line, not the helper.
        RunLua(R"(
            local TimeLine = Quarlow.G7.TimeLine
            Manager, Hub, Kind = TimeLine.TimelineManager, TimeLine.EventTriggerHelper, TimeLine.TimelineEventEnum
            stage, prop, show = Engine.SceneObject.Find("Stage"), Engine.SceneObject.Find("Prop"), Engine.SceneObject.Find("Show")
            heard = {}
            function hear(...) heard[#heard + 1] = table.concat({...}, " ") end
            function expect(text)
                local got = table.concat(heard, ", ")
                heard = {}
                if got ~= text then error("heard " .. got, 2) end
            end
            function expectAt(object, x, y, z, slack)
                local p = object.transform.position
                if not (near(p.x, x, slack) and near(p.y, y, slack) and near(p.z, z, slack)) then error(tostring(p), 2) end
            end
            Manager.SetTimelineStartCallback(function(_, status) hear("start", status) end)
            Manager.SetTimelineStopCallback(function(_, status) hear("stop", status) end)
            Manager.SetTimelineEventCallback(function(_, kind, texts) hear(kind, table.unpack(texts)) end)
        )");
        // The top-down scene test in story_scenes_test.cpp sees the mesh baked in the third frame,
        // so scripts start after that point.
        Step(3);
    }
};

} // namespace Testing
