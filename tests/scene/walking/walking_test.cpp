/*
 * Drives an actor with Lua scripts through a walled yard and checks where it ends up, which way it
 * faces and which events are heard. Start loads the scene, attaches the listeners, defines the tap
 * helper, builds the static mesh and adds the agent, in that order; the fixture tests then give
 * orders through Nav or call the builder directly. The plain tests cover the rules beneath: cell
 * conversion, direction snapping, the merging and cutting of blocked areas, and the map sizes that
 * a mesh can take.
 */
#include "engine/navigation/mesh/ground.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/facing.h"
#include "scene/walking/free_walking.h"
#include "scene/walking/walled_yard.h"

#include <gmock/gmock.h>

namespace Quarlow::G7::Scene {
namespace {

using testing::ElementsAre;

// A '#' becomes false, meaning blocked, and any other character true. The first row sets the
// width, so there has to be at least one row and the others must be as long.
Grid<bool> MapOf(const std::vector<std::string>& rows) {
    return Grid<bool>::Generate(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                                [&](Vector2Int cell) { return At(At(rows, cell.y), cell.x) != '#'; });
}

class WalkingTest : public Testing::WalledYardTest {
protected:
    void Start(const std::string& walking = "FreeWalking", Vector3 place = CellToWorld({1, 1})) {
        LoadScene(R"({"objects": [
            {"name": "Root", "tag": "DungeonSceneRoot",
             "components": {"Quarlow.G7.Scene.CustomNavMeshBuilder": {}},
             "children": [)" +
                  std::string(kFloor) + R"(]},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 5, -5], "rotation": [45, 0, 0],
             "components": {"Engine.Camera": {"orthographic": true}}},
            {"name": "Actor", "components": {)" +
                  std::string(kAnimator) + R"(,
             "Quarlow.G7.Scene.)" +
                  walking + R"(": {"Speed": 2}}}]})");
        Listen();
        // Takes world coordinates, not cells, and turns them into screen pixels, so that
        // MoveToScreenPos has to find its way back to the same ground point through the camera.
        RunLua(R"(function tap(x, z)
            local camera = Engine.SceneObject.Find("Camera"):GetComponent("Camera")
            local p = camera:WorldToScreenPoint(Engine.Vector3(x, 0, z))
            Nav.MoveToScreenPos(actor, p.x, p.y)
        end)");
        // This grid has two entries to a cell along both axes, so 24 x 16 describes 12 x 8 cells.
        // Entries 10 and 11 across, up to 11 down, form a wall in column 5 over rows 0 to 5, which
        // leaves a gap in rows 6 and 7.
        Builder().BuildStaticNavMesh(
            Grid<bool>::Generate(24, 16, [](Vector2Int cell) { return cell.x / 2 != 5 || cell.y >= 12; }));
        Walking().AddNavAgent(place);
        Step();
    }

    static CustomNavMeshBuilder& Builder() { return *Named("Root").GetComponent<CustomNavMeshBuilder>(); }
    // Asks for the common NavMeshWalking type, so it finds whichever walking component Start put
    // on the actor.
    static NavMeshWalking& Walking() { return *Named("Actor").GetComponent<NavMeshWalking>(); }
    // Really asks for a complete path from where the agent is now. An open cell beyond a closed
    // wall thus gives false, and the answer changes when the actor moves to the other side.
    static bool CanStandOn(Vector2Int cell) {
        Engine::NavMeshPath path;
        Walking().Agent()->CalculatePath(CellToWorld(cell), path);
        return path.status == Engine::NavMeshPathStatus::Complete;
    }
};

TEST(MovementConventions, CellsAndDirectionsSnap) {
    // A cell is 0.4 wide and 0.56 deep, and rows run towards negative z: 3 * 0.4 = 1.2 and 2 *
    // -0.56 = -1.12. The last case below lies exactly half a cell out on both axes and still
    // belongs to cell (0, 0).
    EXPECT_EQ(CellToWorld({3, 2}), (Vector3{1.2F, 0, -1.12F}));
    EXPECT_EQ(WorldToCell({1.3F, 0, -1.2F}), (Vector2Int{3, 2}));
    EXPECT_EQ(WorldToCell({0.2F, 0, -0.28F}), (Vector2Int{0, 0}));

    // Beside a main component of 1, a minor one of 0.3 is dropped and one of 0.5 stays as given,
    // so snapping to an axis stops somewhere between the two.
    const std::pair<Vector2, Vector2> cases[] = {{{1, 0.3F}, {1, 0}},   {{1, 1}, {1, 1}},
                                                 {{0.3F, 1}, {0, 1}},   {{-1, 0.1F}, {-1, 0}},
                                                 {{0.2F, -1}, {0, -1}}, {{-1, -0.5F}, {-1, -0.5F}}};
    for (const auto& [given, snapped] : cases) {
        EXPECT_EQ(NormalizeDirection(given), snapped) << given.ToString();
    }
}

TEST(BlockedAreas, EqualRunsOfNeighbouringColumnsJoin) {
    // Columns 0 and 1 both have a run over rows 0 and 1 and join into one 2 x 2 area. Column 2
    // runs one row further and stays separate. Results come column by column, and from the top
    // within a column.
    EXPECT_THAT(MergeInTemplate(MapOf({"###.#", "###..", "..#.#", "#...#"})),
                ElementsAre(RectInt{0, 0, 2, 2}, RectInt{0, 3, 1, 1}, RectInt{2, 0, 1, 3},
                            RectInt{4, 0, 1, 1}, RectInt{4, 2, 1, 2}));
    EXPECT_THAT(MergeInTemplate(MapOf({"#.#"})), ElementsAre(RectInt{0, 0, 1, 1}, RectInt{2, 0, 1, 1}));
}

TEST(BlockedAreas, RemaindersSurroundTheHole) {
    const Rect whole{2, 2, 4, 4};
    EXPECT_THAT(Remainders(whole, whole), testing::IsEmpty());
    // The pieces don't overlap and leave out just the hole: 12 + 1 + 2 = 15, the whole's 16 less
    // 1. Sides on which the hole touches the edge give no piece.
    EXPECT_THAT(Remainders(whole, {2, 3, 1, 1}),
                ElementsAre(Rect{3, 2, 3, 4}, Rect{2, 2, 1, 1}, Rect{2, 4, 1, 2}));
    EXPECT_THAT(Remainders(whole, {3, 2, 1, 1}),
                ElementsAre(Rect{2, 3, 4, 3}, Rect{2, 2, 1, 1}, Rect{4, 2, 2, 1}));
    EXPECT_THAT(Remainders(whole, {3, 3, 1, 1}),
                ElementsAre(Rect{2, 4, 4, 2}, Rect{2, 3, 1, 1}, Rect{4, 3, 2, 1}, Rect{2, 2, 4, 1}));
}

TEST(BlockedAreas, TheMeshCarriesTheMapsWhoseFloorItTakes) {
    const Vector2Int maps[] = {{64, 48}, {518, 518}, {519, 519}, {1000, 1000}, {2048, 2048}, {1, 112000}};
    for (const Vector2Int cells : maps) {
        // Each cell's floor reaches half a cell beyond its centre.
        const Vector3 low = CellToWorld({0, cells.y - 1}) - Vector3{0.2F, 0, 0.28F};
        // Row 0 has the largest z, so the high corner comes from the last column and row 0. For 64
        // x 48 cells the floor runs from (-0.2, -26.6) to (25.4, 0.28) in x and z.
        const Vector3 high = CellToWorld({cells.x - 1, 0}) + Vector3{0.2F, 0, 0.28F};
        const auto floor = [&] {
            // One triangle is enough, since its three corners already span the full extent of the
            // floor. The lambda delays the construction until the expectations below can catch
            // what it throws.
            return Engine::Ground({{low, {low.x, 0, high.z}, high}}, {.voxelSize = 0.03F, .tileSize = 32});
        };
        if (CustomNavMeshBuilder::CarriesMap(cells)) {
            EXPECT_NO_THROW(floor()) << cells.x << " x " << cells.y;
        } else {
            EXPECT_THROW(floor(), ArgumentOutOfRange) << cells.x << " x " << cells.y;
        }
    }
    constexpr int kSide = CustomNavMeshBuilder::kMaxSquareMap;
    EXPECT_TRUE(CustomNavMeshBuilder::CarriesMap({kSide, kSide}));
    EXPECT_FALSE(CustomNavMeshBuilder::CarriesMap({kSide + 1, kSide + 1}));
}

TEST_F(WalkingTest, AWalkGoesRoundTheWallInBoundedSteps) {
    Start();
    // From (1, 1) to (8, 1) the way leads through the gap, whose first row lies at z = -6 * 0.56 =
    // -3.36; hence the check that lowest falls below -3. Even at speed 100 no single move may
    // exceed 0.3, give or take rounding.
    Play(R"(
        Nav.SetSpeed(actor, 100)
        Nav.MoveTo(actor, 8, 1)
        wait(1)
        assert(faces(actor, 1.5, -1.5))
        assert(Nav.IsStopped(actor) and Nav.HasReachedDestination(actor))
        wait(40)
        assert(isAt(actor, 8, 1))
        assert(faces(actor, 0.5, 0.5))
        assert(#turns == #moves and #moves < 30 and turns[#turns] == Dir.UpRight)
        local last, lowest = {x = 0.4, y = -0.56}, 0
        for _, move in ipairs(moves) do
            assert(math.sqrt((move.x - last.x) ^ 2 + (move.y - last.y) ^ 2) <= 0.3001)
            last, lowest = move, math.min(lowest, move.y)
        end
        assert(lowest < -3)

        Nav.SetSpeed(actor, 1)
        Nav.MoveTo(actor, 9, 1)
        wait(30)
        Nav.StopWalking(actor)
        assert(faces(actor, 0.5, 0))
    )");
}

TEST_F(WalkingTest, ABlockingPointClosesTheGapAndALinkCrossesIt) {
    Start();
    // With the gap closed the actor halts at about x = 1.75, just short of the wall's face at 5 *
    // 0.4 - 0.2 = 1.8, and sends no more moves while stuck. Links with the same ends are then
    // added twice, with the last argument true and then false.
    Play(R"(
        Nav.AddBlockingPoint(root, 5, 7, 0.4, 2)
        Nav.MoveTo(actor, 8, 1)
        wait(100)
        local heard = #moves
        wait(5)
        assert(#moves == heard and near(actor.transform.position.x, 1.75, 0.04))

        Nav.AddNavMeshLink(root, 4, 3, 6, 3, 0, true)
        Nav.AddNavMeshLink(root, 4, 3, 6, 3, 0, false)
        Nav.MoveTo(actor, 8, 1)
        await(function() return isAt(actor, 8, 1) end)
    )");
    // The actor now stands at (8, 1) and finds no way back, so the link that remains leads in one
    // direction.
    EXPECT_FALSE(CanStandOn({1, 1}));
    // Flying back puts the actor on the side from which the link could be used. A single removal
    // has to be enough to cut the route, although the link was added twice.
    RunLua("Nav.FlyTo(actor, 1, 1) Nav.RemoveNavMeshLink(root, 4, 3, 6, 3)");
    EXPECT_FALSE(CanStandOn({8, 1}));
    RunLua("Nav.RemoveBlockingPoint(root, 5, 7, 0.4, 2)");
    EXPECT_TRUE(CanStandOn({8, 1}));
}

TEST_F(WalkingTest, ObstaclesAreAddedOnceAndCanBeCut) {
    Start();
    const int before = Named("Root").ChildCount();
    // The result says whether anything changed: a repeated block gives false, and so does lifting
    // one where there is none, while cutting away part of an obstacle gives true.
    EXPECT_TRUE(Builder().UpdateBlockType({8, 3}, {2, 1}, true));
    EXPECT_FALSE(Builder().UpdateBlockType({8, 3}, {2, 1}, true));
    EXPECT_FALSE(Builder().UpdateBlockType({1, 3}, {1, 1}, false));
    EXPECT_TRUE(Builder().UpdateBlockType({8, 3}, {1, 1}, false));
    Step();
    EXPECT_EQ(Named("Root").ChildCount(), before + 3);
    EXPECT_TRUE(CanStandOn({7, 3}));
    EXPECT_FALSE(CanStandOn({9, 3}));
    Builder().Clear();
    // No Step comes between Clear and this check, so the cleared obstacles have to be gone from
    // path searches at once.
    EXPECT_TRUE(CanStandOn({9, 3}));
}

TEST_F(WalkingTest, ARestartReplacesTheVolumesAndTheAgent) {
    Start();
    RunLua("Nav.MoveTo(actor, 4, 4)");
    // Destroys the agent without telling the walking component. Afterwards queries still answer,
    // MoveTo raises an error, and SetSpeed just logs a message.
    Engine::DestroyImmediate(Walking().Agent());
    Step();
    RunLua("assert(not Nav.HasAgent(actor) and Nav.IsStopped(actor) and not pcall(Nav.MoveTo, actor, 1, 1))");
    RunLua("Nav.SetSpeed(actor, 3)");
    EXPECT_TRUE(appLog.Has("FreeWalking:  SetSpeed! not have agent"));

    std::vector<Map::Generator::Room> rooms(1);
    rooms[0].Area = {7, 2, 2, 1};
    rooms[0].Type = "hall";
    BlockingMaps templates;
    // A room whose type has no template makes the build throw. The same rooms build once "hall"
    // has been added.
    EXPECT_THROW(Builder().BuildDynamicNavMesh(rooms, templates, {}), KeyNotFound);
    templates.Add("hall", MapOf({".#"}));
    Builder().BuildDynamicNavMesh(rooms, templates, std::vector<Vector2Int>{{2, 5}});
    RunLua("Nav.AddNavAgent(actor) Nav.AddNavAgent(actor)");
    Step(3);
    RunLua("assert(builds == 1 and #moves == 0)");
    // Cell (5, 1) lay under the static wall, so reaching it shows that the new volumes replaced
    // the old ones. The template ".#" is laid from the room's corner at (7, 2), which leaves (7,
    // 2) open and blocks (8, 2).
    EXPECT_TRUE(CanStandOn({5, 1}));
    EXPECT_TRUE(CanStandOn({7, 2}));
    EXPECT_FALSE(CanStandOn({8, 2}));
    EXPECT_FALSE(CanStandOn({2, 5}));
}

TEST_F(WalkingTest, TheJoystickWalksRunsAndSlides) {
    Start();
    // Walking covers one 0.4 wide cell in ten frames, 0.04 a frame, and running in eight. Pushed
    // diagonally against the wall, the actor keeps just the z part, 0.04 * 0.5 ^ 0.5 a frame, and
    // faces straight down. FlyTo also overrides a MoveTowards given just before it.
    Play(R"(
        local function hold(frames, ...) for _ = 1, frames do Nav.MoveTowards(actor, ...) wait(1) end end
        hold(10, 0.59, 0, 0.59)
        assert(isAt(actor, 2, 1))
        assert(faces(actor, 1, 0) and #turns == 10)
        hold(8, 0.9, 0, 0.6)
        assert(isAt(actor, 3, 1))
        assert(faces(actor, 1.5, 0) and actor:GetComponent("Animator"):GetBool("running"))
        hold(3, 0, 0, 0)
        assert(faces(actor, 0.5, 0) and #moves == 18)

        hold(30, 1, 0, 0.5)
        local wall, heard = actor.transform.position.x, #moves
        Nav.MoveTowards(actor, 1, 0, 0.5)
        assert(faces(actor, 1, 0))
        wait(1)
        assert(near(wall, 1.75, 0.04) and #moves == heard)

        hold(40, 0.5, -0.5, 0.5)
        local p = actor.transform.position
        assert(near(p.x, wall) and near(p.z, -0.56 - 40 * 0.04 * 0.5 ^ 0.5, 0.001), tostring(p))
        assert(faces(actor, 0, -1))

        Nav.MoveTowards(actor, -1, 0, 0.5)
        Nav.FlyTo(actor, 8, 2)
        wait(3)
        assert(isAt(actor, 8, 2))
        assert(near(moves[#moves].x, 3.2) and near(moves[#moves].y, -1.12))
        assert(Nav.IsReachable(actor, 5, 1) and not Nav.IsReachable(actor, 40, 1))
    )");
}

TEST_F(WalkingTest, ATapWalksAsFarAsItCanAndThenOnlyTurns) {
    Start();
    // The second tap lies far left of the floor, whose edge is at x = -0.2, so the walk ends close
    // to it at -0.15. Tapping out there again gives one turn and no move.
    Play(R"(
        tap(1.2, -1.12)
        await(function() return isAt(actor, 3, 2) end)
        tap(-3, -1.12)
        wait(60)
        assert(near(actor.transform.position.x, -0.15, 0.04))

        Nav.MoveTo(actor, 3, 3)
        Nav.StopWalking(actor)
        moves, turns = {}, {}
        tap(-3, 2)
        wait(5)
        assert(#moves == 0 and #turns == 1 and turns[1] == Dir.UpLeft)

        -- The ray of a level camera never meets the ground.
        Nav.FlyTo(actor, 3, 2)
        Engine.SceneObject.Find("Camera").transform.eulerAngles = Engine.Vector3(0, 0, 0)
        tap(0, 0)
        Nav.MoveToScreenPos(actor, 10, 10)
        wait(5)
        assert(isAt(actor, 3, 2))

        Nav.FlyTo(actor, 50, 50)
        Nav.MoveTo(actor, 1, 1)
        wait(2)
        assert(isAt(actor, 50, 50))
        tap(0, 0)
        Engine.SceneObject.Find("Camera"):SetActive(false)
        assert(select(2, pcall(Nav.MoveToScreenPos, actor, 0, 0)):find("main camera not found"))
    )");
    // Claims the error caused by flying the actor to cell (50, 50), which is off the mesh.
    EXPECT_TRUE(engineLog.TakeError("out of navmesh"));
}

TEST_F(WalkingTest, WhatAScriptOrdersInTheMiddleOfAStepHolds) {
    Start();
    // The listener runs the orders from inside the step, one whenever the actor comes to rest
    // facing right or down. Stopping at (2, 1) sends it to (2, 3), stopping there flies it to (8,
    // 1), and the arrival at (9, 1) destroys it while its own step is still running.
    Play(R"(
        local orders = {
            function() Nav.MoveTo(actor, 2, 3) end,
            function() Nav.FlyTo(actor, 8, 1) Nav.AddNavAgent(actor) end,
            function() Engine.Object.DestroyImmediate(actor) end,
        }
        Host.SetLuaOnDirectionChangeDelegate(function()
            if faces(actor, 0.5, 0) or faces(actor, 0, -0.5) then table.remove(orders, 1)() end
        end)
        Nav.MoveTo(actor, 2, 1)
        await(function() return isAt(actor, 8, 1) end)
        Nav.MoveTo(actor, 9, 1)
        await(function() return #orders == 0 end)
        assert(not pcall(Nav.GetSpeed, actor) and not pcall(Nav.StopWalking, root))
    )");
}

TEST_F(WalkingTest, OrientationNumbersAreOneLessThanDirections) {
    Start();
    // Numbers 0 to 7 give directions 1 to 8. Those outside, 8 and -1, leave the facing at (0, 0)
    // but still report Dir.Up. With two arguments the call takes a vector, and even the tiniest
    // negative x counts as left.
    RunLua(R"(
        for number = 0, 7 do
            Nav.SetActorOrientation(actor, number)
            assert(Nav.GetActorDirection(actor) == number + 1 and turns[#turns] == number + 1)
        end
        assert(faces(actor, -0.5, 0.5))
        for _, number in ipairs{8, -1} do
            Nav.SetActorOrientation(actor, number)
            assert(faces(actor, 0, 0) and turns[#turns] == Dir.Up)
        end
        Nav.SetActorOrientation(actor, -1e-45, 0)
        assert(turns[#turns] == Dir.Left)
    )");
}

TEST_F(WalkingTest, AnAgentFromTheSceneIsReadyToWalk) {
    Start();
    // This actor brings its NavMeshAgent along in the scene data, so it has to be able to walk
    // without a call to AddNavAgent.
    LoadScene(R"({"objects": [{"name": "Ready", "components": {)" + std::string(kAnimator) +
                  R"(, "Quarlow.G7.Scene.FreeWalking": {}, "Engine.NavMeshAgent": {}}}]})",
              "more");
    Play(R"(
        local ready = Engine.SceneObject.Find("Ready")
        assert(Nav.IsReachable(ready, 3, 2))
        Nav.MoveTo(ready, 3, 2)
        await(function() return isAt(ready, 3, 2) end)
    )");
}

TEST_F(WalkingTest, InSideViewTheActorFacesOnlyLeftOrRight) {
    Start("LandscapeWalking", CellToWorld({1, 0}));
    // Vertical input and the z of a target are ignored: a tap at z = -3 leads to (1, 0), and z
    // stays 0 throughout. Setting an orientation during a walk also ends that walk, as the empty
    // moves list shows.
    Play(R"(
        Nav.MoveTowards(actor, 0.7, 0.7, 0.7)
        wait(1)
        assert(faces(actor, 1.5, 0))
        for _ = 1, 50 do Nav.MoveTowards(actor, 0.5, -0.5, 0.5) wait(1) end
        assert(faces(actor, 0.5, 0))
        assert(near(actor.transform.position.x, 1.75, 0.04) and actor.transform.position.z == 0)
        assert(#moves < 40 and near(moves[#moves].y, 0))
        assert(Nav.IsReachable(actor, 8, 0) and not Nav.IsReachable(actor, 5, 0))

        tap(0.4, -3)
        wait(2)
        assert(faces(actor, -1.5, 0))
        await(function() return isAt(actor, 1, 0) end)

        Nav.MoveTo(actor, 3, 3)
        wait(2)
        assert(faces(actor, 1.5, 0))
        Nav.SetActorOrientation(actor, -0.5, 0)
        moves = {}
        wait(5)
        assert(#moves == 0 and faces(actor, -0.5, 0))
    )");
}

TEST_F(WalkingTest, TheGroundFileGivesFootstepLabels) {
    StartLoader(
        {{"maps", {{"yard_tile.xml", R"(<TileMapType><Size><width>3</width><height>2</height></Size><Region>
        <Point><GroundType>4</GroundType><Position><x>2</x><z>1</z></Position></Point>
        </Region></TileMapType>)"}}}});
    Listen();
    // Of the 3 x 2 cells just (2, 1) has a ground type, 4, which the list maps to "grass". A cell
    // without a type, or a query before loading, gives an empty string, whereas column 3 is
    // outside the map and raises an error.
    RunLua(R"(
        Quarlow.AudioManager.SetGroundMaterialList({[3] = "stone", [4] = "grass"})
        assert(Nav.GetGroundMaterial(2, 1) == "")
        Nav.LoadGroundFile("maps", "yard_tile")
        assert(Nav.GetGroundMaterial(2, 1) == "grass" and Nav.GetGroundMaterial(0, 0) == "")
        assert(not pcall(Nav.GetGroundMaterial, 3, 0))
        Nav.ReleaseGroundFile()
    )");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(WalkingTest, TheTransformMoverIgnoresWalls) {
    Start();
    // The straight path along z = 0 crosses the wall in column 5. Fifty frames cover 1.5 units,
    // 0.03 a frame, yet after a hundred the prop still counts as moving, and one more frame
    // settles it at x = 3.
    Play(R"(
        local T = Quarlow.Lua.TransformStaticFunctions
        local prop = Engine.SceneObject("prop")
        assert(not pcall(T.IsMoving, prop))
        prop:AddComponent("Quarlow.G7.Scene.TransformMoving")
        T.MoveToWorldPos(prop, 3, 0, 0)
        wait(50)
        assert(near(prop.transform.position.x, 1.5))
        wait(50)
        assert(T.IsMoving(prop))
        wait(1)
        assert(not T.IsMoving(prop) and near(prop.transform.position.x, 3))
        T.SetSpeed(prop, 100)
        T.MoveTo(prop, 3, 2)
        wait(2)
        assert(isAt(prop, 3, 2))
    )");
}

} // namespace
} // namespace Quarlow::G7::Scene
