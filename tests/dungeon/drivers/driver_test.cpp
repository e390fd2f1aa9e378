/*
 * Runs both dungeon drivers from scene files to finished dungeons and compares the objects in the
 * scene with the layout and with what Lua was told. The fixture's scripts record progress,
 * battles, the jump point and the mesh in one list, which the tests take and empty between steps.
 * Start must come before a scene is loaded, as it sets up the bundles and the Lua callbacks that
 * generation calls. The remaining tests cover restarts, retries after a failure, refused settings
 * and the rule for stepping between tiles.
 */
#include "base/files.h"
#include "base/text.h"
#include "core/config.h"
#include "dungeon/actor/interactive_test.h"
#include "dungeon/actor/walking_test.h"
#include "dungeon/drivers/gen_dungeon_test.h"
#include "dungeon/drivers/tile_steps.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "support/client/client_test.h"
#include "support/dungeon_content.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using namespace G7::Scene;
using Map::Generator::Room;
namespace Content = Testing::DungeonContent;

// The scene for the grid driver, whose actor moves by WalkingTest. The shared settings are spliced
// in as the last members of the driver's object, so they need no comma after them, and the paths
// in Root and Camera must match the objects named below.
const std::string kGridScene = R"({"objects": [
    {"name": "Driver", "components": {"Quarlow.G7.Scene.GenDungeonTest": {"Root": "/Tiles", "Camera": "/Eye", )" +
                               Content::kSettings + R"(}}},
    {"name": "Tiles"},
    {"name": "Eye", "tag": "MainCamera", "components": {
        "Engine.Camera": {}, "Quarlow.G7.Render.OcclusionTransparent.CameraRaycast": {}}},
    {"name": "Actor", "components": {"Quarlow.G7.Scene.WalkingTest": {}, "Quarlow.G7.Scene.InteractiveTest": {}, )" +
                               Content::Animator("Int") + "}}]}";

// Holds the scripts' side of a dungeon in Lua globals and offers helpers that compare it with the
// scene.
class DriverTest : public Testing::ClientTest {
public:
    // The layers are written in the constructor, which runs ahead of SetUp and of Start.
    DriverTest() { package.Write("app.json", R"({"layers": {"Tile": 8, "ObstacleCollider": 9}})"); }

    /// `heard` lists what the scripts hear; `onProgress` may be replaced.
    void Start(Bundles bundles = Content::Bundles()) {
        // The bundles are taken by value because the dungeon scene is added to them here, which
        // leaves the caller's map as it was.
        bundles["scenes"] = {{"dungeon.scene.json", Content::Scene()}};
        StartLoader(bundles);
        // hear drops a repeat of the last entry, so several monsters with the same id show up as
        // one "battle integer 1001". battles is emptied at progress 0.1, the first report of a
        // run, and so lists the monsters of the latest run alone. onProgress is looked up at the
        // time of the call, which lets a test replace it between runs or from inside itself.
        RunLua(R"(
            heard, battles, onProgress = {}, {}, function() end
            local function hear(what) if heard[#heard] ~= what then heard[#heard + 1] = what end end
            SceneManager = {GenDungeonProgressCallback = function(name, p)
                assert(name == "GenDungeonTest")
                if p == 0.1 then battles = {} end
                hear(tostring(p))
                onProgress(p)
            end}
            EventManager = {Temp = {
                AddJumpPoint = function(x, y) jump = {x = x, y = y} hear("jump") end,
                AddDynamicEnemyBattleEvent = function(x, y, id)
                    battles[#battles + 1] = {x = x, y = y}
                    hear("battle " .. math.type(id) .. " " .. id)
                end}}
            Quarlow.Lua.LuaManager.SetLuaOnNavMeshBuildFinishDelegate(function() hear("mesh") end)
            Nav, Find = Quarlow.Lua.NavMeshStaticFunctions, Engine.SceneObject.Find
            function restart() Find("Driver"):GetComponent("DungeonDriver"):restart() end
        )");
    }

    // Taking the list also empties it, so a later call shows just what has happened since.
    std::string TakeHeard() {
        return RunLua<std::string>("local was = heard heard = {} return table.concat(was, ', ')");
    }
    Vector2Int LuaCell(const std::string& name) {
        return {RunLua<int>("return " + name + ".x"), RunLua<int>("return " + name + ".y")};
    }

    // The object has to exist, since the reference is taken without a check; tests wait for it or
    // load its scene first.
    static SceneObject& Named(std::string_view path) { return *SceneObject::Find(path); }
    static DungeonDriver& Driver() { return *Named("Driver").GetComponent<DungeonDriver>(); }
    static Vector2Int CellOf(const SceneObject& object) {
        return WorldToCell(object.GetTransform().Position());
    }

    // Goes through whole trees in all loaded scenes, so leftovers of an earlier dungeon are found
    // wherever they hang. The match is on the start of the name and is case-sensitive: "Ground"
    // does not count "firstscene_map_ground".
    static int Count(std::string_view prefix) {
        int count = 0;
        for (const Engine::Scene scene : Engine::Scenes::Loaded()) {
            for (const Ref<SceneObject> root : scene.Roots()) {
                root->VisitTree(
                    [&](const SceneObject& object) { count += object.Name().starts_with(prefix); });
            }
        }
        return count;
    }

    // Compares object counts with the current layout. Leftovers of a second dungeon would push the
    // counts past it, so this also serves to show that restarts and retries clean up.
    void ExpectOneDungeon() {
        const auto& layout = Driver().Layout();
        const int outdoors =
            static_cast<int>(Map::Decorator::CellsWhere(layout.Area(), Map::Decorator::IsOutdoors).size());
        int doors = 0;
        int roomCells = 0;
        // Both sums run over the placed rooms. An open door adds one ground object and one post,
        // and takes two cells away from the objects whose names start with "own".
        for (const Room& room : layout.Rooms()) {
            doors += static_cast<int>(room.GetOpenDoors().size());
            roomCells += room.Area.width * room.Area.height;
        }
        EXPECT_EQ(Count("Ground"), 9);
        EXPECT_EQ(Count("firstscene_map_ground"), outdoors + doors);
        EXPECT_EQ(Count("door_post"), doors);
        EXPECT_EQ(Count("own"), roomCells - 2 * doors);
        // The battles come from Lua and the monsters from the scene, so a monster without its
        // event, or the reverse, is noticed.
        EXPECT_EQ(Count("Mon_Shitouren"), RunLua<int>("return #battles"));
        EXPECT_EQ(Count("Temp_JumpPoint"), 1);
        EXPECT_EQ(CellOf(Named("Temp_JumpPoint")), LuaCell("jump"));
        // The actor starts one cell in from the lowest corner of the first room, on both axes.
        EXPECT_EQ(CellOf(Named("Actor")), layout.Rooms().front().Area.Min() + Vector2Int::One());
    }

    // The order of one complete run: battles are announced between 0.8 and 0.9, the jump point
    // between 0.9 and 1. The driver with a navigation mesh adds "mesh" at the end.
    const std::string kAnnouncements = "0.1, 0.5, 0.6, 0.7, 0.8, battle integer 1001, 0.9, jump, 1";
};

TEST_F(DriverTest, AScriptLoadsADungeonAndWalksToItsJumpPoint) {
    Start();
    RunLua(R"(Quarlow.GameSceneManager.LoadSingleScene("scenes", "dungeon"))");
    // The scene loads over several frames, so the driver has to be waited for. Its fields are
    // changed as soon as it exists, before the generation that reads them begins.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(SceneObject::Find("Driver")); }));
    // Density -1 together with a minimum of 0 gives no trees, so none can stand in the way of the
    // walk to the jump point.
    Driver().TreeDensity = -1;
    Driver().MinTreeNum = 0;
    ASSERT_TRUE(StepUntil([&] { return RunLua<bool>("return #heard > 0"); }));
    EXPECT_EQ(TakeHeard(), kAnnouncements + ", mesh");
    ExpectOneDungeon();
    const Map::EventMap& events = *Named("Actor").GetComponent<InteractiveTest>()->Events();
    // The event lies on a cell next to the monster, here the one above it.
    EXPECT_TRUE(events[LuaCell("battles[1]") + Vector2Int::Up()]);

    RunLua("Nav.MoveTo(Find('Actor'), jump.x, jump.y)");
    StepFor(20);
    EXPECT_EQ(CellOf(Named("Actor")), LuaCell("jump"));

    Driver().DumpMap();
    EXPECT_THAT(ReadFile(Config::ExternalPath() + "/dungeon_map.txt"),
                testing::AllOf(testing::HasSubstr("$#"),
                               testing::HasSubstr("\n\n\nid: 0, type: firstscene_7x7_1, pos: (x:")));
}

// Follows restarts at awkward moments: right after loading, during a walk, while another restart
// is pending and from within a progress report. Each time one dungeon and one set of announcements
// must result.
TEST_F(DriverTest, RestartsLeaveOneDungeonFourFramesLater) {
    Start();
    LoadScene(Content::Scene());
    RunLua("restart()");
    // Two steps stay silent and the third brings the complete sequence, so a restart does its work
    // later and not inside the call.
    Step(2);
    EXPECT_EQ(TakeHeard(), "");
    Step();
    EXPECT_EQ(TakeHeard(), kAnnouncements + ", mesh");

    // The walk is under way when the restart comes; the actor must lose its agent at once, before
    // the old mesh goes.
    RunLua("Nav.MoveTo(Find('Actor'), jump.x, jump.y)");
    Step(2);
    RunLua("restart() assert(not Nav.HasAgent(Find('Actor')))");
    Step();
    // The monsters that it remembers are gone by now.
    RunLua(
        "Quarlow.G7.Scene.DungeonGenerator.RemoveEnemy(battles[1].x, battles[1].y) restart() onProgress = restart");
    // The old dungeon is already gone while nothing new exists yet, which the zero count shows.
    // With onProgress set to restart, the coming run asks for a restart at each report; ten quiet
    // steps at the end show that these requests start no further run.
    Step(2);
    EXPECT_EQ(Count("firstscene"), 0);
    Step();
    EXPECT_EQ(TakeHeard(), kAnnouncements + ", mesh");
    Step(10);
    EXPECT_EQ(TakeHeard(), "");
    ExpectOneDungeon();
}

TEST_F(DriverTest, AFailedGenerationIsRetriedWithoutItsLeftovers) {
    Start();
    LoadScene(Content::Scene());
    // The lamp belongs to the scene and not to a run, yet sits under the parent of the props.
    // Cleaning up after the failure must spare it.
    const Ref<SceneObject> authored = SceneObject::CreateChild(Named("Props"), "Lamp");
    // The callback replaces itself before it raises, so the first run fails at its very last
    // report, with the dungeon already built, and the second goes through. Nobody calls restart in
    // between.
    RunLua("onProgress = function(p) if p == 1 then onProgress = function() end error('not yet') end end");
    Step(3);
    EXPECT_TRUE(engineLog.TakeError("not yet"));
    Step(3);
    ExpectOneDungeon();
    EXPECT_TRUE(authored);
}

// The first run fails on a missing tile file. The second call names a different bundle for the
// room that was read before it, and can succeed because that room is kept.
TEST_F(DriverTest, ARetryLoadsWhatWasMissing) {
    Bundles bundles = Content::Bundles();
    bundles["mapdata.firstscene.roomdata.assetbundle"].erase("firstscene_8x10_1_tile.xml");
    Start(bundles);
    LoadScene(kGridScene);
    Step(3);
    EXPECT_TRUE(engineLog.TakeError("firstscene_8x10_1_tile"));
    appLog.TakeErrors();

    // The rooms before it are not asked for again.
    Driver().generate({{"nowhere", "firstscene_7x7_1", 2}, {Content::kRooms, "firstscene_8x10_1", 4}});
    Step();
    ExpectOneDungeon();
}

TEST_F(DriverTest, AJumpPointWithoutRoomRaises) {
    Bundles bundles = Content::Bundles();
    // Each cell of the room is written as blocked, and this room is the only one asked for, so no
    // free cell is left for a jump point.
    bundles[Content::kRooms]["firstscene_7x7_1_block.xml"] =
        Content::MapFile("BlockingMapType", "firstscene_7x7_1", {7, 7}, Content::Blocked);
    Start(bundles);
    LoadScene(Content::Scene());
    Driver().Width = Driver().Height = 20;
    EXPECT_THAT(
        [] {
            Driver().generate({{Content::kRooms, "firstscene_7x7_1", 1}});
        },
        testing::ThrowsMessage<InvalidOperation>(testing::HasSubstr("jump point")));
}

TEST_F(DriverTest, SettingsPastTheirBoundsAreRefusedByName) {
    Start();
    // Each pair swaps a good setting in the scene text for one past its bound. The good text must
    // match the shared settings exactly; otherwise nothing is replaced and the scene loads without
    // the expected error.
    const std::array<const char*, 2> cases[] = {
        {R"("MinGrassNumInUnitBlock": 1)", R"("MinGrassNumInUnitBlock": 10000000)"},
        {R"("MinMonsterNum": 4)", R"("MinMonsterNum": 1001)"},
        {R"("MaxGrassBlockSize": [3, 3])", R"("MaxGrassBlockSize": [3, 17])"},
        {R"("MinInterval": 4)", R"("MinInterval": 2049)"},
    };
    // Both scenes are used because each has a different driver, and both must apply the same
    // bounds.
    for (const std::string& scene : {Content::Scene(), kGridScene}) {
        for (const auto& [good, bad] : cases) {
            // Cuts the name out from between the first two quotes: in "MinInterval": 2049 the
            // second quote is at index 12, which gives 11 characters from index 1.
            const std::string setting = std::string(bad).substr(1, std::string_view(bad).find('"', 1) - 1);
            EXPECT_THAT([&] { LoadScene(Replace(scene, good, bad), "deep"); },
                        testing::ThrowsMessage<Engine::ContentError>(
                            testing::AllOf(testing::HasSubstr("deep"), testing::HasSubstr(setting + " is "),
                                           testing::HasSubstr("more than its bound of"))));
        }
    }
    // After the refusals the unchanged scene must still load.
    EXPECT_NO_THROW(LoadScene(Content::Scene()));
}

TEST_F(DriverTest, AMapThatTheMeshCannotCarryIsRefusedAsItsSettingsLoad) {
    Start();
    struct Case {
        Vector2Int cells;
        bool carried;
    };
    // The cases tell a limit on the number of cells from one on the sides: 2048 x 60 is 122880
    // cells and loads, 2048 x 200 is 409600 and does not. 518 and 519 mark the edge for a square
    // map.
    const Case cases[] = {{{518, 518}, true},    {{519, 519}, false}, {{1000, 1000}, false},
                          {{2048, 2048}, false}, {{2048, 60}, true},  {{60, 2048}, true},
                          {{2048, 200}, false}};
    for (const std::string& scene : {Content::Scene(), kGridScene}) {
        for (const auto& [cells, carried] : cases) {
            // Width and Height are added behind a setting that occurs in both scenes, which saves
            // a separate scene text for each size.
            const std::string sized =
                Replace(scene, R"("MinInterval": 4)",
                        Format(R"("MinInterval": 4, "Width": {0}, "Height": {1})", cells.x, cells.y));
            if (carried) {
                EXPECT_NO_THROW(LoadScene(sized)) << cells.x << " x " << cells.y;
                continue;
            }
            EXPECT_THAT([&] { LoadScene(sized, "deep"); },
                        testing::ThrowsMessage<Engine::ContentError>(testing::AllOf(
                            testing::HasSubstr("deep"),
                            testing::HasSubstr(Format("Width {0} and Height {1}", cells.x, cells.y)),
                            testing::HasSubstr("518 x 518"))));
        }
    }
}

// Here the settings pass on their own and the size comes from the rooms, so the refusal has to
// wait until these are read.
TEST_F(DriverTest, RoomsThatMakeTooLargeAMapAreRefusedOnceBeforeAnyLayout) {
    Bundles bundles = Content::Bundles();
    const std::string name = "firstscene_15x9_1";
    // The name keeps its 15x9 so that the shared settings still find the room, while its contents
    // grow to 600 x 600.
    const Vector2Int size{600, 600};
    bundles[Content::kRooms][name + "_block.xml"] = Content::MapFile(
        "BlockingMapType", name, size, [size](Vector2Int cell) { return Content::RoomCell(cell, size); });
    bundles[Content::kRooms][name + "_tile.xml"] =
        Content::MapFile("TileMapType", name, size, [](Vector2Int cell) {
            // A single point keeps the tile map small; other cells yield an empty string and add
            // nothing to the file.
            return cell == Vector2Int::Zero() ? "<Point><Position>" + Content::Cell(cell) +
                                                    "</Position><Type>paving_05</Type></Point>"
                                              : std::string();
        });
    bundles[Content::kObjects][name + ".template.json"] = "{}";
    Start(bundles);
    LoadScene(Content::Scene());
    Step(3);
    EXPECT_TRUE(
        engineLog.TakeError("Width and Height are 0, and the rooms make a map of up to 651 x 651 cells"));
    // Unlike a failed generation this one is not tried again: ten more steps bring no
    // announcement, not even 0.1, and there is no layout to ask for.
    Step(10);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_EQ(Count("firstscene"), 0);
    EXPECT_THROW(Driver().Layout(), InvalidOperation);
}

TEST_F(DriverTest, TheGridDriverSetsUpTheWalkerAndRestartsAtOnce) {
    Start();
    LoadScene(kGridScene);
    Step(3);
    // No "mesh" follows here, as this driver hands the grid to the walker instead of building a
    // mesh.
    EXPECT_EQ(TakeHeard(), kAnnouncements);
    RunLua("restart()");
    // The list is complete with no step in between, so this driver's restart runs inside the call.
    EXPECT_EQ(TakeHeard(), kAnnouncements);
    Step();
    ExpectOneDungeon();

    const Vector2Int start = CellOf(Named("Actor"));
    const WalkingTest& walker = *Named("Actor").GetComponent<WalkingTest>();
    EXPECT_FALSE(walker.CanWalkAcross(start + Vector2Int{1, 0}, start + Vector2Int{1, 1}))
        << "a tile without an id";
    EXPECT_FALSE(walker.CanWalkAcross({0, 0}, {0, 1})) << "empty cells";
    const Room& room = Driver().Layout().Rooms().front();
    const Room::DoorConfig door = room.GetOpenDoors().front();
    // A door's center counts from the room's corner and has to be moved by Area.Min(), whereas
    // OuterCell gives a cell of the whole map.
    EXPECT_TRUE(walker.CanWalkAcross(room.Area.Min() + door.center, room.OuterCell(door)));

    // Up to the room's wall.
    WalkingTest::OnMouseButtonDownDirect(WalkingTest::moveDirect::right);
    StepFor(4);
    EXPECT_EQ(CellOf(Named("Actor")), (start + Vector2Int{4, 0}));

    const int monsters = Count("Mon_Shitouren");
    // The two calls go through different drivers and name different monsters. In this scene the
    // second one alone takes effect, so one monster fewer is left and the one at battles[1] still
    // stands.
    RunLua("Quarlow.G7.Scene.DungeonGenerator.RemoveEnemy(battles[1].x, battles[1].y)"
           "Quarlow.G7.Scene.GenDungeonTest.RemoveEnemy(battles[2].x, battles[2].y)");
    Step(2);
    EXPECT_EQ(Count("Mon_Shitouren"), monsters - 1);
    EXPECT_EQ(CellOf(Named("Mon_Shitouren")), LuaCell("battles[1]"));
}

TEST(TileStepsTest, EdgesLetStepsPassOneWayBothOrNeither) {
    // forwards is the answer for a step towards higher x or y, backwards for the opposite step
    // with the same two tiles in the same order. From 2 to 17, for example, a step is allowed in
    // the negative direction alone.
    struct Case {
        int from;
        int to;
        bool forwards;
        bool backwards;
    };
    for (const auto [from, to, forwards, backwards] : {Case{7, 15, true, true},
                                                       {9, 16, true, true},
                                                       {2, 17, false, true},
                                                       {8, 8, true, true},
                                                       {8, 9, true, false},
                                                       {5, 1, true, true},
                                                       {1, 5, true, true},
                                                       {1, 1, false, false},
                                                       {2, 8, false, false},
                                                       {10, 5, false, false},
                                                       {5, 99, false, false},
                                                       {5, kNoTile, false, false}}) {
        SCOPED_TRACE(Format("{0} to {1}", from, to));
        // Both axes must give the same answers. Tile numbers such as 99, and kNoTile, refuse a
        // step in either direction.
        for (const Vector2Int step : {Vector2Int{1, 0}, {0, 1}}) {
            EXPECT_EQ(TilesAllowStep(from, to, step), forwards);
            EXPECT_EQ(TilesAllowStep(from, to, -step), backwards);
        }
    }
}

} // namespace
