/*
 * Plays traps, patrolling and chasing guards and a catapult in a walled yard, mostly through Lua
 * scripts that run while the client steps. Start must come first: it loads the bundle and the
 * scene, installs the listeners and waits until the player can navigate. AddCatapult builds on
 * that scene. The scripts then read the shared lists hits, for touches and shots, and reports, for
 * what chasing guards notice. Cells are 0.4 wide and 0.56 deep with rows running towards -z, so
 * cell (3, 2) lies at x 1.2 and z -1.12.
 */
#include "scene/maps/grid_space.h"
#include "scene/traps/patrol.h"
#include "scene/walking/walled_yard.h"

namespace Quarlow::G7::Scene {
namespace {

class TrapsTest : public Testing::WalledYardTest {
protected:
    // Written before any scene loads, because the map that Start names by default is read from
    // this resource.
    TrapsTest() { package.Write("resources/yard_block.xml", BlockingMap()); }

    /// The player stands on cell (10, 1), behind the wall.
    void Start(const std::string& map = R"("builtin:yard_block")") {
        const std::string animator(kAnimator);
        StartLoader(
            {{"props",
              {{"guard.template.json", R"({"position": [0, 1, 0], "components": {)" + animator + "}}"},
               {"marker.template.json", "{}"},
               {"ball.template.json", R"({"components": {"Quarlow.MagicShell": {},
                            "Engine.SphereCollider": {"radius": 0.1, "isTrigger": true}}})"}}}});
        // The map argument is pasted in as raw JSON. That is why the default carries its own
        // quotes, and why null gives a scene without a map.
        LoadScene(R"({"objects": [
            {"name": "Root", "tag": "DungeonSceneRoot",
             "components": {"Quarlow.G7.Scene.CustomNavMeshBuilder": {},
                "Quarlow.G7.Scene.TrapScene": {"Actor": "/Actor", "blocking_map": )" +
                  map + R"(}},
             "children": [)" +
                  std::string(kFloor) + R"(]},
            {"name": "Camera",
             "components": {"Engine.Camera": {}, "Quarlow.CameraTag": {"cameraName": "Main"},
                "Quarlow.G7.Render.OcclusionTransparent.CameraRaycast": {}}},
            {"name": "Actor", "position": [4, 0, -0.56], "components": {)" +
                  animator + R"(,
                "Quarlow.G7.Scene.FreeWalking": {"Speed": 2}, "Engine.SphereCollider": {"radius": 0.1},
                "Quarlow.G7.Render.OcclusionTransparent.Target": {}}}]})");
        Listen();
        // Reports are kept as kind plus id, such as "Enter4". The function heard waits, empties
        // the list and returns the comparison with a message, so it can be passed straight to
        // assert. Guards made by newGuard have patrol id 7, which is what hits shows after a
        // touch. The navigation mesh is ready only after the second wait, so the player has no
        // agent after the first.
        Play(R"(
            Quarlow.GameSceneManager.SetSceneActive("test")
            Trap, reports = Quarlow.TrapHelper, {}
            for _, kind in ipairs{"Enter", "LeaveRadius", "LeaveArea"} do
                local set = Quarlow.ChaseDelegates["Set" .. kind .. "Delegate"]
                set(function(id) reports[#reports + 1] = kind .. id end)
            end
            function heard(expected)
                wait(2)
                local all = table.concat(reports, " ")
                reports = {}
                return all == expected, "heard '" .. all .. "'"
            end
            function newGuard(x, y)
                local guard = Trap.CreateNPC("props", "guard", x * 0.4, 0, y * -0.56)
                Trap.AddPatrol(guard, 7)
                return guard
            end
            wait(1)
            assert(not Nav.HasAgent(actor))
            wait(1)
            assert(builds == 1 and Nav.HasAgent(actor))
        )");
    }

    // The extra text goes in ahead of the components key, so it must be whole JSON members ending
    // in a comma. Every object gets the IntID 3.
    static std::string TrapObject(const std::string& name, int id, int type, const std::string& more = "") {
        return R"({"name": ")" + name + "\", " + more + R"("components": {"Engine.BoxCollider": {},
            "Quarlow.IntID": {"id": 3}, "Quarlow.Editor.DungeonEditor.Runtime.TrapInfo": )" +
               R"({"trapID": )" + std::to_string(id) + R"(, "typeID": )" + std::to_string(type) + "}}}";
    }

    /// "Catapult" stands 1 above the origin, and the trap 9 two units towards -z.
    void AddCatapult() {
        LoadScene(R"({"objects": [{"name": "Catapult", "position": [0, 1, 0],
            "components": {"Quarlow.G7.Scene.CatapultViewer": {"dotInterval": 0.05}}},)" +
                      TrapObject("Gong", 9, 1, R"("position": [0, 0.5, -2], )") + "]}",
                  "range");
        // A shell that cannot be loaded must raise an error and leave no template behind, so the
        // valid call afterwards starts clean. The function dots gives the visible and the existing
        // guide dots, as in "8 of 8".
        RunLua(R"(
            catapult = Engine.SceneObject.Find("Catapult"):GetComponent("CatapultViewer")
            assert(not pcall(catapult.SetShellInfo, catapult, "props", "missing"))
            assert(not catapult.bulletTemplate)
            catapult:SetShellInfo("props", "ball")
            catapult:SetGuideTargetInfo("props", "marker")
            parts = Engine.SceneObject.Find("Root/CatapultRoot")
            function dots()
                local all, count = Quarlow.Lua.TransformStaticFunctions.GetSameNameChildren(parts, "GuideDot")
                local shown = 0
                for _, dot in ipairs(all) do shown = shown + (dot.activeSelf and 1 or 0) end
                return shown .. " of " .. count
            end
        )");
        EXPECT_TRUE(appLog.TakeError("missing"));
    }
};

TEST_F(TrapsTest, TheSceneTakesItsWallsFromTheMap) {
    Start();
    EXPECT_FALSE(Patrol::IsStraightWalk(CellToWorld({1, 1}), CellToWorld({8, 1})));
    EXPECT_FALSE(Patrol::IsStraightWalk(CellToWorld({1, 1}), CellToWorld({5, 1})));
    EXPECT_TRUE(Patrol::IsStraightWalk(CellToWorld({1, 6}), CellToWorld({8, 7})));
    // Straight across, the way from cell (10, 1) to (1, 1) would be 9 * 0.4 = 3.6 units. The
    // number of moves is checked to show that the player goes round the wall.
    Play("Nav.MoveTo(actor, 1, 1) await(function() return isAt(actor, 1, 1) end) assert(#moves > 150)");
}

TEST_F(TrapsTest, ASceneWithoutAMapIsOpenGround) {
    Start("null");
    // The same line is refused when the map is loaded, so the walls come from the map alone.
    EXPECT_TRUE(Patrol::IsStraightWalk(CellToWorld({1, 1}), CellToWorld({8, 1})));
}

// Start, pause, resume and stop return true only when they change something, which is why most are
// called twice. A patrol without waypoints does not start, and lists of unequal length raise an
// error.
TEST_F(TrapsTest, AGuardLapsItsWaypointsAndReportsOneTouch) {
    Start();
    // The points are cleared right after the start, so the laps show that a running patrol keeps
    // its own. The pause of 0.5 at the first point ends between 24 and 32 waits: the guard still
    // faces along x before and has turned towards -z after. While it is paused, the player placed
    // on it causes no hit; resuming does. The guard then passes the same spot again on its next
    // lap, and the count must stay at 1.
    Play(R"(
        local guard = newGuard(1, 1)
        assert(not Trap.StartPatrol(guard))
        assert(not pcall(Trap.AddPatrolPoints, guard, {1, 2}, {1, 2}, {1}, {0, 0}))
        Trap.AddPatrolPoints(guard, {3, 3}, {1, 3}, {1, 2}, {0.5, 0})
        Trap.AddPatrolPoint(guard, 1, 1, 2, 0)
        assert(Trap.StartPatrol(guard))
        Trap.ClearPatrolPoints(guard)

        await(function() return isAt(guard, 3, 1) end)
        wait(24)
        assert(isAt(guard, 3, 1) and faces(guard, 1, 0))
        wait(8)
        assert(faces(guard, 0, -1) and select(2, Trap.CurrentPatrolWaypoint(guard)) == 3)
        await(function() return isAt(guard, 1, 1) end)
        wait(5)

        assert(Trap.PausePatrol(guard) and not Trap.PausePatrol(guard))
        local xs, ys = Trap.CurrentPatrolPositions{guard}
        Nav.FlyToWorldPos(actor, xs[1], 0, ys[1])
        wait(5)
        assert(#hits == 0 and guard.transform.position.x == xs[1])
        assert(Trap.ResumePatrol(guard) and not Trap.ResumePatrol(guard))
        wait(1)
        assert(hits[1] == "7")
        await(function() return isAt(guard, 3, 3) end)
        await(function() return isAt(guard, 3, 1) end)
        assert(#hits == 1)
        assert(Trap.StopPatrol(guard) and not Trap.StopPatrol(guard))
        assert(Trap.CurrentPatrolWaypoint(guard) == 0)
    )");
}

TEST_F(TrapsTest, AWarpFindsTheLegThatItLandsOn) {
    Start();
    // Warp returns -1 until the patrol runs. The legs join cells (1, 1), (3, 1) and (3, 3) and
    // lead back to the start. Cell (3, 2) lies on the second leg, so that guard heads for waypoint
    // 3, and (2, 2) lies on the diagonal way back, so that one heads for waypoint 1. The third
    // guard asks for the place the first has just taken; it stays at (1, 1) and the call returns
    // false. Lists of unequal length raise an error.
    Play(R"(
        local guards = {newGuard(1, 1), newGuard(1, 1), newGuard(1, 1)}
        for _, guard in ipairs(guards) do
            Trap.AddPatrolPoints(guard, {1, 3, 3}, {1, 1, 3}, {1, 1, 1}, {0, 0, 0})
            assert(Trap.Warp(guard, 0.4, -0.56) == -1)
            Trap.StartPatrol(guard)
        end
        assert(Trap.Warp(guards[1], 1.2, -1.68) == 2)
        assert(not pcall(Trap.MultiWarp, guards, {}, {}))
        assert(not Trap.MultiWarp(guards, {1.2, 0.8, 1.2}, {-1.12, -1.12, -1.12}))
        assert(isAt(guards[1], 3, 2) and isAt(guards[2], 2, 2) and isAt(guards[3], 1, 1))
        assert(Trap.CurrentPatrolWaypoint(guards[1]) == 3 and Trap.CurrentPatrolWaypoint(guards[2]) == 1)
        await(function() return isAt(guards[1], 3, 3) end)
        assert(#hits == 0)
    )");
}

// The state reads 0 before AddChase, 2 while chasing, 3 after PauseChase, 5 on the way back and 1
// once the guard has returned.
TEST_F(TrapsTest, AGuardSeesChasesPausesReturnsAndPatrolsAgain) {
    Start();
    // Without a chase, starting one raises an error but pausing does nothing. The player waits on
    // cell (3, 4), 0.8 from the waypoint at (1, 4), so the patrol itself brings the guard near
    // enough to see it. No further report may come while the chase runs. StopChase sends the guard
    // to x 1.6, z -0.56, which is cell (4, 1), and only after it gets there does the patrol go on
    // to (1, 4).
    Play(R"(
        local guard = newGuard(1, 1)
        Trap.AddPatrolPoints(guard, {1, 1}, {1, 4}, {1, 1}, {0, 0})
        assert(Trap.GetChaseState(guard) == 0 and not pcall(Trap.StartChase, guard, 1))
        Trap.PauseChase(guard)
        Trap.AddChase(guard, 4, 1, 9, 2, -2, 9, 9, 9)
        assert(Trap.SetChaseTarget(guard, actor) == nil)
        Trap.StartPatrol(guard)
        Nav.FlyTo(actor, 3, 4)
        await(function() return #reports > 0 end)
        assert(heard("Enter4"))

        Trap.StartChase(guard, 3)
        Nav.FlyTo(actor, 6, 1)
        for _ = 1, 20 do Nav.MoveTowards(actor, -1, 0, 0.5) wait(1) end
        await(function() return guard.transform.position.x > 2.2 end)
        assert(Trap.GetChaseState(guard) == 2)
        assert(heard(""))

        Trap.PauseChase(guard)
        local place = guard.transform.position
        wait(5)
        assert(Trap.GetChaseState(guard) == 3 and guard.transform.position == place)
        Trap.ResumeChase(guard, true)
        assert(heard("Enter4") and Trap.GetChaseState(guard) == 3)

        Trap.StopChase(guard, 3, 1.6, 0, -0.56, true)
        assert(Trap.GetChaseState(guard) == 5)
        await(function() return Trap.GetChaseState(guard) == 1 end)
        assert(#reports <= 1 and select(2, Trap.CurrentPatrolWaypoint(guard)) == 1)
        await(function() return isAt(guard, 1, 4) end)
    )");
}

// The chase runs at speed 0, so the guard stays on cell (2, 2) and the distances can be worked out
// by hand.
TEST_F(TrapsTest, AChaserReportsEachWayOfLosingItsTarget) {
    Start();
    // Cells (1, 2) and (3, 2) are both 0.4 away, but at first only the second brings an Enter, so
    // the side counts too. At x 1.7 the player is 0.9 away, within the 1.5, and only the area is
    // left; at (2, 7) it is 5 * 0.56 = 2.8 away and the radius is left. The last delegate destroys
    // the guard from inside its own report, and the helper object named area must go with it.
    Play(R"(
        local guard = newGuard(2, 2)
        Trap.AddChase(guard, 4, 0.7, 1.5, 0, -2, 3, 9, 2)
        Trap.SetChaseTarget(guard, actor)
        Nav.FlyTo(actor, 1, 2)
        assert(heard(""))
        Nav.FlyTo(actor, 3, 2)
        wait(5)
        assert(heard("Enter4"))

        Trap.StartChase(guard, 0)
        Nav.FlyToWorldPos(actor, 1.7, 0, -1.12)
        assert(heard("LeaveArea4"))
        Nav.FlyTo(actor, 2, 7)
        assert(heard("LeaveRadius4") and Trap.GetChaseState(guard) == 2)
        Trap.ResumeChase(guard, true)
        assert(heard("LeaveArea4"))

        for _, hideout in ipairs{Engine.Vector3(2, 0, -0.56), Engine.Vector3(50, 0, 50)} do
            local decoy = Engine.SceneObject("decoy")
            decoy.transform.position = hideout
            Trap.SetChaseTarget(guard, decoy)
            Trap.ResumeChase(guard, false)
            assert(heard("LeaveArea4") and Trap.GetChaseState(guard) == 1)
        end

        Nav.FlyTo(actor, 1, 2)
        assert(Trap.SetChaseTarget(guard, actor).name == "decoy")
        Trap.SetChaseTarget(guard, actor)
        assert(heard("Enter4"))

        Quarlow.ChaseDelegates.SetEnterDelegate(function() Engine.Object.DestroyImmediate(guard) end)
        Nav.FlyTo(actor, 3, 2)
        wait(3)
        assert(not Engine.SceneObject.Find("area"))
    )");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(TrapsTest, ScriptsFindAndCreateObjects) {
    Start();
    LoadScene(R"({"objects": [{"name": "Traps", "position": [9, 0, 0], "children": [)" +
                  TrapObject("A", 1, 5) + "," + TrapObject("B", 2, 6) + "," +
                  TrapObject("C", 1, 5, R"("active": false, )") + "]}]}",
              "traps");
    // Inactive objects are skipped, so C is absent until it is switched on. It then shares trap id
    // 1 with A, and the table keyed by that id cannot hold both, which raises an error. Without
    // coordinates the template's (0, 1, 0) is added to the parent's (9, 0, 0); with them the
    // position is in world space. The failed creation adds no child: three traps and two guards
    // make 5.
    RunLua(R"(
        local traps = Engine.SceneObject.Find("Traps")
        local a, b, c = traps:FindChild("A"), traps:FindChild("B"), traps:FindChild("C")
        local ofType = Trap.GetObjectsByType(traps, 5)
        assert(ofType[a] == 1 and not ofType[b] and not ofType[c])
        assert(Trap.GetObjectsWithInfo(traps)[2] == b and Trap.GetObjectsWithID(traps)[b] == 3)
        c:SetActive(true)
        assert(not pcall(Trap.GetObjectsWithInfo, traps))

        assert(Trap.CreateObject("props", "guard", traps).transform.position == Engine.Vector3(9, 1, 0))
        local placed = Trap.CreateObject("props", "guard", 1, 2, 3, traps)
        assert(placed.transform.position == Engine.Vector3(1, 2, 3))
        assert(not pcall(Trap.CreateObject, "props", "missing", traps) and traps.transform.childCount == 5)
        Engine.Object.Destroy(traps)
    )");
    EXPECT_TRUE(appLog.TakeError("missing"));
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(TrapsTest, TheCatapultReportsAHitAndAMiss) {
    Start();
    AddCatapult();
    // Fire returns the time until the shell is back at launch height: 8 * sin(0.5) / 9.81 is about
    // 0.39, and a level shot gives 0. Level from height 1, the fall takes sqrt(2 / 9.81), about
    // 0.45, so at speed 3 the marker stands about 1.35 along x. The first shell stops at the trap,
    // above the ground. The player stands 0.05 short of the second landing point, yet the shell
    // still ends within 0.06 of that point and reports "trap -1".
    Play(R"(
        catapult:SetParameter(0.5, 0, 4)
        assert(near(catapult:Fire(), 2 * 4 * math.sin(0.5) / 9.81))
        local shell, marker = parts:FindChild("shell"), parts:FindChild("target")
        assert(not marker.activeSelf and dots():find("^0 of"))
        wait(60)
        assert(#hits == 1 and hits[1] == "trap 9" and shell.transform.position.y > 0)

        catapult:SetParameter(0, math.pi / 2, 3)
        local landing = marker.transform.position
        assert(landing == Engine.Vector3(3 * math.sqrt(2 / 9.81), 0.01, 0))
        Nav.FlyToWorldPos(actor, landing.x - 0.05, 0, 0)
        assert(catapult:Fire() == 0)
        wait(60)
        assert(#hits == 2 and hits[2] == "trap -1" and near(shell.transform.position.x, landing.x, 0.06))

        Engine.Object.Destroy(parts)
    )");
    // Destroying the parts is enough to give back the loads, although the catapult object itself
    // remains.
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(TrapsTest, CatapultsShareABoundedPoolOfDots) {
    Start();
    AddCatapult();
    // The level shot lasts about 0.4515, and one dot fewer than the whole intervals in it is
    // shown: 9 intervals of 0.05 give 8 dots, 4 of 0.1 give 3 and 15 of 0.03 give 14. The second
    // catapult reuses the first one's 8 dots; the pool grows on demand and does not shrink. An
    // interval of 0 shows none, and a tiny one stops at 256. From below the ground there is no
    // landing, so dots and marker are hidden.
    RunLua(R"(
        catapult:SetParameter(0, 0, 3)
        assert(dots() == "8 of 8", dots())

        local second = Engine.SceneObject("second"):AddComponent("Quarlow.G7.Scene.CatapultViewer")
        second.basePoint = catapult.sceneObject
        second:SetGuideDotInfo("props", "marker")
        for _, case in ipairs{{0.1, "3 of 8"}, {0.03, "14 of 14"}, {0, "0 of 14"}, {1e-9, "256 of 256"}} do
            second.dotInterval = case[1]
            second:SetParameter(0, 0, 3)
            assert(dots() == case[2], dots())
        end

        catapult.transform.position = Engine.Vector3(0, -1, 0)
        catapult:SetParameter(0, 0, 3)
        assert(dots() == "0 of 256" and not parts:FindChild("target").activeSelf)
    )");
}

} // namespace
} // namespace Quarlow::G7::Scene
