/*
 * Gives walking tests a walled floor, a blocking map that matches it, and a way to run Lua scripts
 * over several frames. Listen looks up Root and Actor as it runs, so the scene has to be loaded
 * before it. It leaves its helpers and records in Lua globals, where the scripts given to Play
 * find them. Those scripts can use wait, await and the checks only after Listen has run.
 */
#pragma once

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

namespace Testing {

/// A floor of 12 by 8 cells. A wall fills column 5, short of a gap in rows 6 and 7.
class WalledYardTest : public ClientTest {
public:
    // Written in the constructor, which GoogleTest runs before SetUp, so the layer name used by
    // kFloor is in the package by then.
    WalledYardTest() { package.Write("app.json", R"({"layers": {"Tile": 8}})"); }

    // Cells are 0.4 wide and 0.56 deep, as in isAt, with cell (0, 0) centred on the origin. Twelve
    // columns centre on 5.5 * 0.4 = 2.2 and eight rows on -3.5 * 0.56 = -1.96.
    static constexpr std::string_view kFloor = R"({"name": "Floor", "layer": "Tile",
        "position": [2.2, 0, -1.96], "scale": [0.48, 1, 0.448],
        "components": {"Engine.MeshFilter": {"mesh": {"shape": "Plane"}}}})";
    static constexpr std::string_view kAnimator = R"("Engine.Animator": {"controller": {
        "parameters": [{"name": "dirx", "type": "Float"}, {"name": "diry", "type": "Float"},
                       {"name": "running", "type": "Bool"}],
        "layers": [{"states": [{"name": "Idle"}]}]}})";

    // Points count half cells, so one cell column is two points wide. i = 0 to 23 gives x 10 or 11
    // and z 0 to 11; i = 23 lands on (11, 11). Points with z 12 to 15 stay unlisted, which leaves
    // the gap.
    static std::string BlockingMap() {
        const std::string size = "<Size><width>24</width><height>16</height></Size>";
        std::string points;
        for (int i = 0; i < 24; ++i) {
            points += Base::Format(R"(<Point Type="true"><x>{0}</x><z>{1}</z></Point>)", 10 + i % 2, i / 2);
        }
        return "<BlockingMapType>" + size + "<Region>" + size + "<Position><x>0</x><z>0</z></Position>" +
               points + "</Region></BlockingMapType>";
    }

    // The path must name an existing object, as the result of Find is dereferenced unchecked.
    static Engine::SceneObject& Named(std::string_view path) { return *Engine::SceneObject::Find(path); }

    /// Defines the scripts' short-hands, and records what they hear in `moves`, `turns` and `hits`.
    void Listen() {
        // isAt and faces return a text after the boolean, so that assert can show it as its
        // message. faces compares exactly, while near allows a slack.
        RunLua(R"(
            Nav, Host, Dir = Quarlow.Lua.NavMeshStaticFunctions, Quarlow.Lua.LuaManager, Quarlow.Lua.DirectionState
            root, actor = Engine.SceneObject.Find("Root"), Engine.SceneObject.Find("Actor")
            moves, turns, hits, builds = {}, {}, {}, 0
            Host.SetLuaOnCharacterMoveDelegate(function(x, y) moves[#moves + 1] = {x = x, y = y} end)
            Host.SetLuaOnDirectionChangeDelegate(function(to) turns[#turns + 1] = to end)
            Host.SetLuaOnCollisionDelegate(function(id) hits[#hits + 1] = id end)
            Host.SetLuaOnNavMeshBuildFinishDelegate(function() builds = builds + 1 end)

            function near(a, b, slack) return math.abs(a - b) <= (slack or 1e-4) end
            function isAt(object, x, y)
                local p = object.transform.position
                return near(p.x, x * 0.4) and near(p.z, y * -0.56), tostring(p)
            end
            function faces(object, x, y)
                local animator = object:GetComponent("Animator")
                local a, b = animator:GetFloat("dirx"), animator:GetFloat("diry")
                return a == x and b == y, "faces " .. a .. ", " .. b
            end
            function wait(frames) for _ = 1, frames do coroutine.yield() end end
            function await(condition) repeat coroutine.yield() until condition() end
        )");
    }

    /// Runs Lua text in which `wait` and `await` let frames pass.
    void Play(const std::string& script) {
        RunLua("play = coroutine.create(function() " + script + " end)");
        for (int frame = 0; frame < 5000; ++frame) {
            // Resuming comes before stepping, so wait(1) spans exactly one Step and a finished
            // script costs no further frame. The assert passes an error inside the coroutine on to
            // this chunk.
            if (RunLua<bool>("assert(coroutine.resume(play)) return coroutine.status(play) == 'dead'")) {
                return;
            }
            Step();
        }
        FAIL() << RunLua<std::string>("return debug.traceback(play, 'still waiting')");
    }
};

} // namespace Testing
