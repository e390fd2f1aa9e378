/*
 * Tests the dungeon layout code from packing rooms to shaping walls, both through a full Generator
 * and through its parts alone. The helpers work results out a second way: a spanning weight is
 * rebuilt from the triangulation, corridors are walked by flood fill, and wall codes are held
 * against the floor beside them. Random rounds check rules that must hold for whatever layout
 * comes out, while small hand-made areas are compared cell by cell. The fixture's error log
 * collects what the layout code reports, and several tests take those errors to show which reports
 * are expected.
 */
#include "base/async/cancellation.h"
#include "base/format.h"
#include "dungeon/layout/delaunay.h"
#include "dungeon/layout/generator.h"
#include "dungeon/layout/maze_generator.h"
#include "dungeon/layout/packer.h"
#include "dungeon/layout/wall_shaping.h"
#include "engine/scene/system/application.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Quarlow::G7::Scene::Map::Generator {
namespace {

using LayoutTest = Testing::EngineTest;
using enum Room::Direction;

// Makes a room with two doors on opposite edges. The direction's number indexes the centers, where
// 0 and 3 face each other and so do 1 and 2, so 3 minus the side is the door across. An 8 by 6
// room with side 0 gets doors at (2, 0) and (2, 5). Reordering the enum or this table alone would
// put doors on the wrong edge.
Room Template(const char* name, int width, int height, Room::Direction side) {
    Room room;
    room.Type = name;
    room.Area = {0, 0, width, height};
    const Vector2Int centers[] = {{2, 0}, {width - 1, 2}, {0, 2}, {2, height - 1}};
    room.AddDoor({centers[static_cast<int>(side)], side});
    room.AddDoor(
        {centers[3 - static_cast<int>(side)], static_cast<Room::Direction>(3 - static_cast<int>(side))});
    return room;
}

// The squared distance keeps weights whole, so two sums can be compared exactly. On the 66 by 60
// map below it is at most 65 * 65 + 59 * 59 = 7706, far from overflowing.
int Weight(Vector2Int a, Vector2Int b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

/// The weight of a least spanning forest of the rooms' triangulation, by joining along the lightest edges.
int LeastWeight(const std::vector<Room>& rooms) {
    std::vector<Vector2Int> corners;
    // Each corner starts in a group of its own, labelled with its room's ID. This needs distinct
    // IDs and distinct corners, as the corner is the key.
    std::unordered_map<Vector2Int, int, Base::KeyHash<Vector2Int>> group;
    for (const Room& room : rooms) {
        corners.push_back(room.Area.Min());
        group[corners.back()] = room.ID;
    }
    DelaunayTriangulation::Delaunay delaunay;
    delaunay.Triangulate(corners);
    std::vector edges = delaunay.Edges();
    // Taking the lightest edge first is what makes the greedy joining below end at the least
    // total.
    std::ranges::sort(edges, {}, [](const auto& edge) { return Weight(edge.Point1, edge.Point2); });

    int total = 0;
    for (const auto& [from, to] : edges) {
        // Both labels are copied before the loop below overwrites the entries they come from. An
        // edge whose ends already share a label would close a loop, so it adds nothing, and
        // relabelling then changes nothing either.
        const int kept = group[from];
        const int merged = group[to];
        total += kept != merged ? Weight(from, to) : 0;
        for (auto& [corner, id] : group) {
            id = id == merged ? kept : id;
        }
    }
    return total;
}

/// The floor that can be reached from a cell.
Paths FloorFrom(const Region& area, Vector2Int start) {
    // The start is counted as reached without a look at its type, so a caller that passes a cell
    // without floor still gets that cell back.
    Paths reached{start};
    for (std::vector<Vector2Int> stack{start}; !stack.empty();) {
        const Vector2Int cell = stack.back();
        stack.pop_back();
        for (const Vector2Int step : PathFinding::kSteps) {
            // Inside has to come first, since it guards the lookups after it. Add comes last and
            // gates the push, so a cell goes on the stack once and the walk ends even where
            // corridors form loops.
            if (area.Inside(cell + step) && area[cell + step].Type == BlockingType::Floor &&
                reached.Add(cell + step)) {
                stack.push_back(cell + step);
            }
        }
    }
    return reached;
}

bool JoinedByFloor(const Region& area, const Room& a, const Room& b) {
    // The cells just outside the open doors are compared, because the flood crosses floor and not
    // the rooms themselves. The way found may run along corridors dug for other rooms, so this
    // proves that the two rooms are connected, not that they have a corridor of their own.
    return std::ranges::any_of(a.GetOpenDoors(), [&](const Room::DoorConfig& exit) {
        const Paths floor = FloorFrom(area, a.OuterCell(exit));
        return std::ranges::any_of(b.GetOpenDoors(),
                                   [&](const auto& entry) { return floor.Contains(b.OuterCell(entry)); });
    });
}

// Checks one cell against the rooms and its neighbours. The asserts leave just this function when
// they fail, so a caller with a loop has to look at HasFatalFailure itself.
void CheckCell(const Generator& generator, Vector2Int cell) {
    const Region& area = generator.Area();
    const auto room =
        std::ranges::find_if(generator.Rooms(), [&](const Room& r) { return r.Area.Contains(cell); });
    // Holds in both directions: a room cell must lie in some room's area, and a cell within a
    // room's area must be marked as one.
    ASSERT_EQ(area[cell].Type == BlockingType::Room, room != generator.Rooms().end());
    if (area[cell].Type == BlockingType::Room) {
        ASSERT_EQ(area[cell].Index, room->ID);
    } else if (area[cell].Type == BlockingType::Blocking) {
        // Maps a wall code to the neighbours that must be floor. Codes 1 to 9 are laid out like a
        // 3 by 3 block around 5, with the floor towards the middle: 1 has it at (1, 1), 6 at (-1,
        // 0). The four codes from 11 up have floor on two adjacent sides. A code outside the table
        // makes at() throw, which also fails the test.
        static const std::map<int, std::vector<Vector2Int>> kFloorOfCode{{1, {{1, 1}}},
                                                                         {2, {{0, 1}}},
                                                                         {3, {{-1, 1}}},
                                                                         {4, {{1, 0}}},
                                                                         {6, {{-1, 0}}},
                                                                         {7, {{1, -1}}},
                                                                         {8, {{0, -1}}},
                                                                         {9, {{-1, -1}}},
                                                                         {11, {{0, 1}, {1, 0}}},
                                                                         {15, {{0, -1}, {1, 0}}},
                                                                         {16, {{0, -1}, {-1, 0}}},
                                                                         {17, {{0, 1}, {-1, 0}}}};
        for (const Vector2Int offset : kFloorOfCode.at(area[cell].Index)) {
            ASSERT_EQ(area[cell + offset].Type, BlockingType::Floor);
        }
    }
}

TEST_F(LayoutTest, RandomLayoutsKeepEveryRule) {
    const Generator::RoomCounts config{
        {Template("a", 8, 6, T), 3}, {Template("b", 5, 7, R), 2}, {Template("c", 6, 6, B), 2}};
    for (int round = 0; round < 210; ++round) {
        // Cycles through gaps of 3, 4 and 5 cells, 70 rounds each.
        const int interval = 3 + round % 3;
        SCOPED_TRACE(round);
        Generator generator(66, 60, interval, config);
        generator.Generate();
        const std::vector<Room>& rooms = generator.Rooms();

        std::string types;
        for (const Room& room : rooms) {
            types += Format("{0}{1}", room.Type, room.ID);
            ASSERT_TRUE(room.Area.x >= interval && room.Area.YMax() < 60 - interval);
            // The count is 1 and not 0 because a room overlaps itself.
            ASSERT_EQ(std::ranges::count_if(
                          rooms, [&](const Room& r) { return Packer::overlap(r.Area, room.Area, interval); }),
                      1);
        }
        // IDs run on across the templates in the order of the config and match the positions in
        // the list. The link checks below rely on that when they index rooms by child and parent.
        ASSERT_EQ(types, "a0a1a2b3b4c5c6");

        int weight = 0;
        for (const auto& [child, parent] : generator.Links()) {
            weight += Weight(rooms[child].Area.Min(), rooms[parent].Area.Min());
            ASSERT_TRUE(JoinedByFloor(generator.Area(), rooms[child], rooms[parent]));
        }
        // Seven rooms need six links to form one tree. With the weight equal to the least one, the
        // links are a minimum spanning tree, whichever of several equal ones was picked.
        ASSERT_EQ(generator.Links().size(), 6U);
        ASSERT_EQ(weight, LeastWeight(rooms));
        for (int i = 0; i < 66 * 60 && !HasFatalFailure(); ++i) {
            CheckCell(generator, {i % 66, i / 66});
        }
    }
    // Gaps left between corridors may be reported in some rounds. Each also accepts an empty list,
    // so a run without reports passes.
    EXPECT_THAT(engineLog.TakeErrors(), testing::Each(testing::StartsWith("channel left(")));
}

/// The placements of a packing, folded into one number.
std::uint64_t Placements(const std::vector<Room>& rooms) {
    // Unsigned arithmetic wraps, so long lists fold without undefined behaviour. The order of the
    // rooms counts: (2, 3) alone gives 2 * 4099 + 3 = 8201, and a following (1, 0) gives 8201 *
    // 1000003 + 4099 = 8201028702.
    std::uint64_t folded = 0;
    for (const Room& room : rooms) {
        folded = folded * 1'000'003 + static_cast<std::uint64_t>(room.Area.x) * 4'099 +
                 static_cast<std::uint64_t>(room.Area.y);
    }
    return folded;
}

TEST_F(LayoutTest, PackingPlacesRoomsAsTheFixedSeedAlwaysDid) {
    // Which rooms a candidate is tested against never changes where a seed places them.
    const struct {
        const char* shape;
        std::vector<std::pair<Vector2Int, int>> copies;
        Vector2Int map;
        int interval;
        std::uint64_t placements;
    } cases[] = {
        {"three templates, tight",
         {{{8, 6}, 3}, {{5, 7}, 2}, {{6, 6}, 2}},
         {66, 60},
         3,
         14063875356039097307U},
        {"many small rooms",
         {{{1, 1}, 150}, {{3, 2}, 100}, {{3, 3}, 50}},
         {120, 120},
         1,
         15091851312639912024U},
        {"rooms that may touch", {{{5, 5}, 20}, {{1, 9}, 20}}, {60, 60}, 0, 8626323165773162110U},
        {"rooms that may overlap", {{{4, 4}, 40}}, {30, 30}, -2, 14219561050846211530U},
        {"long thin rooms", {{{20, 1}, 15}, {{1, 20}, 15}}, {100, 100}, 2, 1973390008587795913U},
        {"one-cell rooms on a wide map", {{{1, 1}, 1'000}}, {600, 600}, 0, 1355477586250554217U},
        {"one large room among small ones",
         {{{50, 50}, 1}, {{2, 2}, 300}},
         {150, 150},
         1,
         16653626125120484314U},
    };
    for (const auto& [shape, copies, map, interval, placements] : cases) {
        SCOPED_TRACE(shape);
        std::vector<Room> rooms;
        for (const auto& [size, count] : copies) {
            rooms.insert(rooms.end(), count, Room{});
            // The range is counted back from the end after the insert, because growing the vector
            // may invalidate older iterators.
            for (auto room = rooms.end() - count; room != rooms.end(); ++room) {
                room->Area = {0, 0, size.x, size.y};
            }
        }
        Packer(interval).pack(rooms, map.x, map.y);
        // A changed number means that rooms landed elsewhere, even if the packing is still valid.
        // EXPECT lets the remaining shapes report too.
        EXPECT_EQ(Placements(rooms), placements);
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            for (std::size_t j = i + 1; j < rooms.size(); ++j) {
                // The test uses the interval the rooms were packed with, so under the negative one
                // some shared cells are allowed.
                ASSERT_FALSE(Packer::overlap(rooms[i].Area, rooms[j].Area, interval)) << i << " " << j;
            }
        }
    }
}

TEST_F(LayoutTest, AStopEndsAPackingThatCannotFit) {
    // With a gap of one cell, a 40 by 40 map holds at most about 20 * 20 = 400 such rooms, so the
    // packing cannot end by succeeding. The stop is requested before pack is called, and it must
    // surface as an exception.
    std::vector<Room> rooms(1'000);
    for (Room& room : rooms) {
        room.Area = {0, 0, 1, 1};
    }
    Engine::Application::Quit();
    EXPECT_THROW(Packer(1).pack(rooms, 40, 40), Base::OperationCancelled);
}

TEST_F(LayoutTest, ImpossibleSettingsEndInAnError) {
    const Room room = Template("a", 8, 6, T);
    Room sealed;
    sealed.Area = {0, 0, 4, 4};
    EXPECT_THROW(Generator(40, 40, 3, {}).Generate(), IndexOutOfRange);
    EXPECT_THROW(Generator(0, 0, 3, {{room, 1}}).Generate(), ArgumentOutOfRange);
    // With a margin of 3 on both sides, 16 by 14 leaves 10 by 8 cells, enough for one 8 by 6 room
    // but not for two.
    EXPECT_THROW(Generator(16, 14, 3, {{room, 2}}).Generate(), InvalidOperation);
    // These rooms have space enough, but they have no doors for a corridor to start from.
    EXPECT_THROW(Generator(60, 60, 3, {{sealed, 5}}).Generate(), InvalidOperation);

    Generator pair(40, 40, 3, {{room, 2}});
    pair.Generate();
    // Two corners make no triangle, so the triangulation has no edges and no link comes out of it.
    EXPECT_TRUE(pair.Links().empty());
    const DelaunayTriangulation::Edge between{pair.Rooms()[0].Area.Min(), pair.Rooms()[1].Area.Min()};
    EXPECT_THAT(pair.filter_edges({between}), testing::ElementsAre(between));
    // Edges are matched to rooms by their corners. No room can have its corner at (0, 0), as the
    // margin keeps rooms 3 cells from the border.
    EXPECT_THROW(pair.filter_edges({{between.Point1, {0, 0}}}), KeyNotFound);
}

TEST_F(LayoutTest, AMapSizedFromItsRoomsIsNoLargerThanItsLargestSize) {
    // Nine copies lie four across with two gaps of 5 to 9 cells; one lies alone.
    const Generator::RoomCounts config{{Template("a", 8, 6, T), 9}, {Template("b", 5, 7, R), 1}};
    // Comes to 55 by 49 cells: four rooms of the first template, two gaps at their widest of 9,
    // and the lone room.
    const Vector2Int largest{8 * 4 + 9 * 2 + 5, 6 * 4 + 9 * 2 + 7};
    EXPECT_EQ(Generator(0, 0, 3, config).LargestSize(), largest);
    EXPECT_EQ(Generator(40, 30, 3, config).LargestSize(), (Vector2Int{40, 30}));
    for (int round = 0; round < 40; ++round) {
        Generator generator(0, 0, 3, config);
        generator.Generate();
        const Vector2Int size{generator.Area().Width(), generator.Area().Height()};
        ASSERT_TRUE(size.x <= largest.x && size.y <= largest.y) << size.x << " x " << size.y;
        // The size varies by the two gaps alone. Each can be up to 4 cells narrower than 9, which
        // gives the 8 cells of slack.
        ASSERT_TRUE(size.x >= largest.x - 8 && size.y >= largest.y - 8) << size.x << " x " << size.y;
    }
    EXPECT_THAT(engineLog.TakeErrors(), testing::Each(testing::StartsWith("channel left(")));
}

TEST_F(LayoutTest, OpenDoorsReplaceTheirTiles) {
    Room room;
    room.AddDoor({{3, 0}, T, {{{2, 0}, "left"}, {{4, 0}, "right"}}});
    room.AddDoor({{3, 0}, T});
    room.AddDoor({{5, 0}, T, {{{4, 0}, "shared"}}});
    Room copy = room.Clone();
    // The doors at this cell were added as T and still open when B is passed. The clone must hold
    // its own door state, as the source room shows no replaced tiles afterwards.
    copy.OpenDoor(B, {3, 0});
    EXPECT_THAT(copy.GetReplaceTiles().Values(),
                testing::ElementsAre("firstscene_map_ground_05", "left", "right"));
    EXPECT_TRUE(room.GetReplaceTiles().Empty());
    // This door and the first one both replace the tile at (4, 0). Opening it passes, and the
    // clash shows up when the tiles are gathered.
    copy.OpenDoor(T, {5, 0});
    EXPECT_THROW(copy.GetReplaceTiles(), DuplicateKey);
}

/// Floor as '.', walls as their code in base 18, by rising y.
std::vector<std::string> Picture(const Region& area) {
    std::vector<std::string> rows(area.Height(), std::string(area.Width(), ' '));
    for (int i = 0; i < area.Width() * area.Height(); ++i) {
        const Region::CellType& cell = area.Get(i % area.Width(), i / area.Width());
        if (cell.Type != BlockingType::Empty) {
            // Rows and columns come from the cell's own coordinates, so a cell that holds the
            // wrong position shows up in the wrong place.
            rows[cell.Y][cell.X] = cell.Type == BlockingType::Floor ? '.' : "0123456789abcdefgh"[cell.Index];
        }
    }
    return rows;
}

Paths Carve(Region& area, std::initializer_list<std::pair<Vector2Int, Vector2Int>> lines) {
    MazeGenerator carver(area);
    Paths paths;
    for (const auto& [start, end] : lines) {
        // Init sets the ends of one line and must come before each Generate. The cells of the
        // lines are gathered into one set for the wall functions.
        carver.Init({}, start, end);
        for (const Vector2Int cell : carver.Generate(0)) {
            paths.Add(cell);
        }
    }
    return paths;
}

TEST_F(LayoutTest, ATurnIsWidenedAndWalledIn) {
    Region area(9, 8);
    Paths paths = Carve(area, {{{1, 1}, {7, 1}}, {{7, 2}, {7, 6}}});
    Room room;
    room.AddDoor({{0, 1}, R});
    room.OpenDoor(R, {0, 1});
    EXPECT_FALSE(find_circle({1, 1}, paths));

    // Widening comes before the walls, since add_wall works from the floor in paths. The inner
    // side of the turn gains (5, 2), (6, 2) and (6, 3), which leaves 2 by 2 blocks of floor, and
    // find_circle changes from false to true.
    remove_irregulars(area, {&room, 1}, paths);
    add_wall(area, paths);
    EXPECT_TRUE(find_circle({1, 1}, paths));
    EXPECT_THAT(Picture(area), testing::ElementsAre("122222223", //
                                                    "4.......6", //
                                                    "7888f...6", //
                                                    "    7f..6", //
                                                    "     7f.6", //
                                                    "      4.6", //
                                                    "      4.6", //
                                                    "      789"));
}

TEST_F(LayoutTest, AGapBetweenCorridorsIsClosedOrReported) {
    // The middle cell has floor on two opposite sides, for which no wall code above exists.
    // add_wall therefore reports it, twice here, and remove_channel turns it into floor.
    Region area(1, 3);
    Paths paths = Carve(area, {{{0, 0}, {0, 0}}, {{0, 2}, {0, 2}}});
    add_wall(area, paths);
    EXPECT_THAT(engineLog.TakeErrors(), testing::ElementsAre("channel left(0, 1)", "channel left(0, 1)"));
    remove_channel(area, paths);
    EXPECT_THAT(Picture(area), testing::Each("."));
}

} // namespace
} // namespace Quarlow::G7::Scene::Map::Generator
