/*
 * Drives scene loading and unloading from Lua and compares the callbacks with an expected
 * transcript. The fixture installs one callback each for single loads, additive loads and unloads,
 * and all three write to the global list heard. Requests are only queued by the scripts, so a test
 * has to call Heard, which steps the client, before it can see results. The tests cover full load
 * and release cycles, replaced and failed scenes, garbage collection and root object look-ups.
 */
#include "support/client/client_test.h"

namespace Quarlow {
namespace {

class GameSceneManagerTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Tool comes first in town and carries hide flags, so a look-up that merely took the first
        // root would return it instead of Town.
        StartLoader({
            {"town",
             {{"town.scene.json",
               R"({"objects": [{"name": "Tool", "hideFlags": 61}, {"name": "Town"}, {"name": "Sky"}]})"}}},
            {"arena",
             {{"arena.scene.json",
               R"({"objects": [{"name": "Arena", "children": [{"name": "Bench", "active": false}]}]})"}}},
            {"actors", {{"hero.template.json", "{}"}}},
            {"effects",
             {{"aura.template.json", R"({"components": {"Engine.ParticleSystem": {"loop": true}}})"}}},
        });
        // Progress may be reported many times, so a line equal to the last one is dropped; lines
        // for finished requests are always kept, which would expose a double completion. The
        // handle check works because a script stores its request before the next step runs any
        // callback.
        RunLua(R"(
            Scenes, heard, requests = Quarlow.GameSceneManager, {}, {}
            local function note(kind)
                return function(name, isDone, progress, handle)
                    assert(handle == requests[name] and (progress == 1 or not isDone))
                    local line = kind .. " " .. name .. (isDone and " done" or "")
                    if isDone or heard[#heard] ~= line then heard[#heard + 1] = line end
                end
            end
            Scenes.SetLuaLoadSingleSceneCallBack(note "single")
            Scenes.SetLuaLoadAdditiveSceneCallBack(note "additive")
            Scenes.SetLuaUnLoadAdditiveSceneCallBack(note "unload"))");
    }

    /// Lets every queued load and unload finish.
    std::string Heard() {
        Step(30);
        // Empties the list as it reads it, so each call returns only what happened since the
        // previous one.
        return RunLua<std::string>(R"(local lines = table.concat(heard, ", "); heard = {}; return lines)");
    }
};

TEST_F(GameSceneManagerTest, AScriptLoadsSpawnsAndReleasesEverything) {
    RunLua(R"(
        requests.town = Scenes.LoadSingleScene("town", "town")
        requests.arena = Scenes.LoadAdditiveScene("arena", "arena"))");
    EXPECT_EQ(Heard(), "single town, single town done, additive arena, additive arena done");

    // Bench is inactive, so the effect below it never wakes; arena gets the root behaviour so that
    // this effect still reports. The table given as third argument comes back as the listener's
    // first, self.
    RunLua(R"(
        Battle, Yard = Quarlow.BattleSceneHelper, Quarlow.YardSceneHelper
        local town, arena = Scenes.GetSceneRootObject("town"), Scenes.GetSceneRootObject("arena")
        local bench = arena.transform:Find("Bench").sceneObject
        Scenes.AddBaseRootBehavior(arena)
        local function watch(helper, object, label)
            helper.AddDestroyEventListener(object, function(self, bundle, name)
                heard[#heard + 1] = self.label .. ":" .. bundle .. "/" .. name
            end, {label = label})
        end
        watch(Battle, Battle.CreatePlayer("actors", "hero", arena), "fighter")
        watch(Battle, Battle.CreateEffect("effects", "aura", bench), "benched")
        watch(Yard, Yard.CreatePlayer("actors", "hero", town), "walker")
        watch(Yard, Yard.CreateEffect("effects", "aura", town), "glow"))");
    EXPECT_EQ(Heard(), "");

    // The second release of town must add nothing to the transcript.
    RunLua(R"(
        Scenes.ReleaseScene(requests.arena)
        Scenes.ReleaseScene(requests.town)
        Scenes.ReleaseScene(requests.town))");
    EXPECT_EQ(Heard(), "unload arena, benched:effects/aura, fighter:actors/hero, unload arena done, "
                       "unload town, walker:actors/hero, glow:effects/aura, unload town done");

    RunLua("Battle.ReleaseAllAsset(); Yard.ReleaseAllAsset(); assert(#Battle.GetEffectCount() == 0)");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(GameSceneManagerTest, ReplacedAndFailedScenesAreNeverReported) {
    RunLua(R"(requests.arena = Scenes.LoadAdditiveScene("arena", "arena"))");
    Heard();
    // Loading town as the single scene replaces arena, so the release that follows finds it
    // already on its way out and no unload line appears. The scene that does not exist leaves only
    // an error in the log.
    RunLua(R"(
        requests.town = Scenes.LoadSingleScene("town", "town")
        Scenes.ReleaseScene(requests.arena)
        Scenes.LoadAdditiveScene("town", "nowhere"))");
    EXPECT_EQ(Heard(), "single town, single town done");
    EXPECT_TRUE(appLog.TakeError("Load Failed"));
}

TEST_F(GameSceneManagerTest, GarbageIsCollectedOnlyAfterACallbackThatReturned) {
    // Stops the automatic collector and drops a table whose finalizer sets a flag, so the flag can
    // only change through an explicit collection. The callback is installed after the request but
    // before any step, in time for its reports.
    const auto collectsWith = [this](const std::string& callback) {
        RunLua(R"(
            collectgarbage("stop")
            collected = false
            setmetatable({}, {__gc = function() collected = true end})
            Scenes.LoadSingleScene("town", "town")
            Scenes.SetLuaLoadSingleSceneCallBack()" +
               callback + ")");
        Heard();
        return RunLua<bool>("return collected");
    };
    EXPECT_FALSE(collectsWith("nil"));
    // The assertion passes for progress reports and fails for the final one, so this also shows
    // that a progress report that returned does not collect.
    EXPECT_FALSE(collectsWith(R"(function(_, isDone) assert(not isDone, "too soon") end)"));
    EXPECT_TRUE(appLog.TakeError("too soon"));
    // Removing itself during the final call must not stop the collection that follows it.
    EXPECT_TRUE(
        collectsWith("function(_, isDone) if isDone then Scenes.SetLuaLoadSingleSceneCallBack(nil) end end"));
}

TEST_F(GameSceneManagerTest, RootLookUpsPassOverHiddenObjectsAndNeedALoadedScene) {
    RunLua(R"(
        requests.town = Scenes.LoadSingleScene("town", "town")
        requests.arena = Scenes.LoadAdditiveScene("arena", "arena"))");
    Heard();
    // Switching off the roots of town reaches Sky as well as Town but leaves the hidden Tool
    // active. For a scene that is not loaded, SetSceneActive returns false while
    // GetSceneRootObject raises an error.
    RunLua(R"(
        assert(Scenes.SetSceneActive("arena") and not Scenes.SetSceneActive("nowhere"))
        assert(Scenes.GetActiveSceneName() == "arena")

        assert(Scenes.GetSceneRootObject("town").name == "Town")
        assert(Scenes.GetSceneRootObjectByName("town", "Tool") == nil)
        assert(Scenes.SetSceneRootObjectActive("town", false))
        assert(not Scenes.GetSceneRootObjectByName("town", "Sky").activeSelf)
        assert(Engine.SceneObject.Find("Tool").activeSelf)
        assert(not pcall(Scenes.GetSceneRootObject, "nowhere")))");
}

} // namespace
} // namespace Quarlow
