/*
 * Runs the grass, tree, carpet and monster decorators on random layouts and plain fields, and
 * checks their random results against rules rather than fixed positions. Trees come before
 * monsters, because they mark cells as blocked in a grid that the monster decorator reads. Further
 * tests turn placements into scene objects and check their offsets, their number and the release
 * of the loaded bundles.
 */
#include "dungeon/decoration/carpet_decorator.h"
#include "dungeon/decoration/decorator.h"
#include "dungeon/decoration/monster_decorator.h"
#include "dungeon/decoration/tree_decorator.h"
#include "dungeon/instantiation/prop_instantiation.h"
#include "dungeon/layout/generator.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "support/client/client_test.h"
#include "support/dungeon_content.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using namespace G7::Scene::Map;
using namespace G7::Scene::Map::Decorator;
using namespace G7::Scene::Map::Instantiation;
using Generator::BlockingType;
using Generator::Room;
using testing::IsEmpty;
using AllInOne = G7::Scene::Map::Decorator::Decorator;
using Templates = G7::Scene::Map::Instantiation::Instantiation;

using DecorationTest = Testing::ClientTest;

// The room is 5 by 5 cells with a door in the middle of its top and bottom edges, so rooms can be
// joined from both ends.
Region RandomLayout() {
    Room room;
    room.Area = {0, 0, 5, 5};
    room.AddDoor({{2, 0}, Room::Direction::T, {}});
    room.AddDoor({{2, 4}, Room::Direction::B, {}});
    Generator::Generator generator(40, 40, 4, {{room, 5}});
    generator.Generate();
    return generator.Area();
}

// A region made of floor alone, which keeps the shape of a layout out of the result.
Region Field(int width, int height) {
    Region region(width, height);
    region.Fill({0, 0, width, height}, BlockingType::Floor, 0);
    return region;
}

// The last seven characters of a name pick the carpet's size, and the cell is the corner with the
// lowest coordinates: a road_01 at (2, 3) covers x 2 to 6 in row 3. A name missing from the table
// throws, so a new carpet has to be added here.
RectInt CarpetArea(Vector2Int cell, const std::string& name) {
    static const std::map<std::string, Vector2Int> sizes{
        {"road_01", {5, 1}}, {"road_02", {1, 5}}, {"road_03", {1, 1}}, {"road_04", {3, 1}},
        {"tile_02", {3, 3}}, {"tile_05", {2, 3}}, {"tile_06", {2, 2}}, {"tile_07", {1, 1}}};
    const Vector2Int size = sizes.at(name.substr(name.size() - 7));
    return {cell.x, cell.y, size.x, size.y};
}

// The settings that trees and carpets share; monsters take the first two. The decorators count
// density in percent, and minNum is the number to reach even when density yields fewer.
struct Request {
    int density;
    int minNum;
    int distance;
};

/// Decorates a region, holds the result against every rule, and gives the numbers of trees, carpets and
/// monsters.
std::array<int, 3> CheckDecoration(const Region& region, Request request) {
    const auto [density, minNum, distance] = request;
    const auto outdoors = [&](Vector2Int cell) {
        return region[cell].Type == BlockingType::Floor || region[cell].Type == BlockingType::Blocking;
    };
    // With j below i a pair is checked once and no cell is compared with itself.
    const auto eachPair = [](const Placement& placement, auto check) {
        const std::vector<Vector2Int> cells = placement.Keys();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                check(cells[i], cells[j]);
            }
        }
    };

    GrassDecorator grass(region, {{1, 1}, {3, 3}, minNum, 2, 1, 3});
    for (const auto& [cell, names] : grass.get_grass_list()) {
        EXPECT_TRUE(outdoors(cell));
        EXPECT_THAT(names, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(4))));
    }

    TreeDecorator treeDecorator(region);
    const Placement trees = treeDecorator.place_trees(density, minNum, distance);
    // The grid starts fully walkable and decorate_blocking clears the cells under trees. Equal
    // counts here, together with the check of each tree's cell below, show that nothing else was
    // blocked.
    Grid<bool> walkable(region.Width(), region.Height(), true);
    treeDecorator.decorate_blocking(walkable);
    EXPECT_EQ(CellsWhere(region, [&](const auto& cell) { return !walkable(cell.X, cell.Y); }).size(),
              trees.Size());
    for (const Vector2Int cell : trees.Keys()) {
        EXPECT_TRUE(outdoors(cell) && region[cell].Index < 10 && !walkable[cell]);
    }
    eachPair(trees, [&](Vector2Int a, Vector2Int b) {
        EXPECT_GE(Distance(a, b), request.distance);
        // Without a minimum to reach, the rule is stricter and holds on both axes: at distance 2,
        // trees at (0, 0) and (5, 1) would fail because their rows differ by 1.
        if (request.minNum == 0) {
            EXPECT_GE(std::min(std::abs(a.x - b.x), std::abs(a.y - b.y)), request.distance);
        }
    });

    const Placement carpets = CarpetDecorator(region).place_carpet(density, minNum, distance);
    for (const auto& [cell, name] : carpets) {
        // A carpet needs floor under its whole area, whereas a tree may also stand on a blocking
        // cell.
        const auto noFloor = [](const auto& covered) { return covered.Type != BlockingType::Floor; };
        EXPECT_THAT(CellsWhere(region, CarpetArea(cell, name), noFloor), IsEmpty());
    }
    eachPair(carpets, [&](Vector2Int a, Vector2Int b) {
        const RectInt p = CarpetArea(a, carpets.At(a));
        const RectInt q = CarpetArea(b, carpets.At(b));
        // Being apart on one axis is enough, so the largest of the four edge gaps counts. A carpet
        // with XMax 5 and another starting at x 7 are 2 apart, whatever their rows.
        EXPECT_GE(std::max({p.x - q.XMax(), q.x - p.XMax(), p.y - q.YMax(), q.y - p.YMax()}),
                  request.distance);
    });

    // This has to follow decorate_blocking, since the monsters avoid tree cells by reading the
    // walkable grid.
    MonsterDecorator monsterDecorator(region, walkable);
    const Placement monsters = monsterDecorator.place_monsters(density, minNum);
    EventMap events;
    monsterDecorator.decorate_interactive(events);
    for (const Vector2Int cell : monsters.Keys()) {
        // The events surround a monster but leave its own cell empty. That also rules out two
        // monsters side by side, because each would stand on an event of the other.
        EXPECT_TRUE(outdoors(cell) && walkable[cell] && !events[cell]);
        // In a field one cell high, two of these neighbours lie outside the region and are still
        // expected to carry the event.
        for (const Vector2Int step : {Vector2Int{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            EXPECT_THAT(events[cell + step], testing::Pointee(testing::ElementsAre("20001")));
        }
    }
    return {static_cast<int>(trees.Size()), static_cast<int>(carpets.Size()),
            static_cast<int>(monsters.Size())};
}

TEST_F(DecorationTest, PlacementsKeepTheirRules) {
    // The remainders 4, 5 and 3 share no factor, so 60 rounds go through all combinations and 300
    // rounds repeat each five times. Round 7, for example, asks for density 99, minimum 2 and
    // distance 1. The loop stops at the first failing round, which the trace names.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const Request request{round % 4 * 33, round % 5, round % 3};
        EXPECT_THAT(CheckDecoration(RandomLayout(), request), testing::Each(testing::Ge(request.minNum)));
    }
}

TEST_F(DecorationTest, ImpossibleSettingsEndWithTheBestPlacement) {
    // A new region has no outdoor cells, so the minimum of 3 cannot be met and the decorators must
    // give up with nothing placed.
    EXPECT_EQ(CheckDecoration(Region(4, 4), {50, 3, 1}), (std::array{0, 0, 0}));
    // Trees fit on both ends, which leaves one monster the middle.
    EXPECT_EQ(CheckDecoration(Field(5, 1), {0, 1000, 4}), (std::array{2, 1, 1}));
    // Trees take the four cells and leave no walkable one for a monster. Carpets do not mind
    // trees, so four of size 1 x 1 still fit.
    EXPECT_EQ(CheckDecoration(Field(2, 2), {0, 1000, 0}), (std::array{4, 4, 0}));

    const Region small = Field(3, 3);
    // No two cells of a 3 by 3 field are 9 apart, so the second tree is impossible however many
    // are asked for.
    EXPECT_LE(AllInOne(small, {}).place_trees(0, 1000, 9).Size(), 1U);
}

TEST_F(DecorationTest, DensityZeroStillPlacesOneInAHundred) {
    const Region field = Field(100, 100);
    // One in a hundred of 10000 cells makes 100 on average with a standard deviation of about 10,
    // so 35 leaves room for chance. Density -1 is the way to ask for none.
    EXPECT_NEAR(static_cast<int>(TreeDecorator(field).place_trees(0, 0, 0).Size()), 100, 35);
    EXPECT_TRUE(TreeDecorator(field).place_trees(-1, 0, 0).Empty());
}

TEST_F(DecorationTest, SpecialGrassComesAfterThreeToTenPlainOnes) {
    const Region field = Field(2, 2);
    // One cell receives the whole long list of names, enough for each run length to turn up and
    // for the shares to settle near their weights.
    const GrassPlacement grass =
        GrassDecorator(field, {{1, 1}, {1, 1}, 1, 0, 20'000, 20'000}).get_grass_list();
    std::set<int> runs;
    std::map<std::string, double> special;
    int run = 0;
    double count = 0;
    for (const std::string& name : grass.At({0, 0})) {
        if (name == "firstscene_map_grass_01" || name == "firstscene_map_grass_02") {
            ++run;
        } else {
            // A run is recorded when a special grass ends it. The plain names after the last
            // special one are left out, as the list may break off in the middle of a run.
            runs.insert(std::exchange(run, 0));
            ++special[name];
            ++count;
        }
    }
    // The set is sorted and free of duplicates, so this demands that each length from 3 to 10
    // occurs and no other does. Two special ones in a row would add a 0.
    EXPECT_THAT(runs, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));
    // The first also gets what the weights lack of 100.
    EXPECT_NEAR(special["firstscene_map_grass_03"] / count, 0.25, 0.03);
    EXPECT_NEAR(special["firstscene_map_grass_12"] / count, 0.20, 0.03);
}

TEST_F(DecorationTest, PropsStandWhereTheirCellsHaveGround) {
    StartLoader(Testing::DungeonContent::Bundles());
    Region region = Field(3, 3);
    // One cell is made blocking so that the two trees stand on different ground: the one on floor
    // keeps its cell's position, and the other is shifted by the tile offset.
    region.Fill(1, 2, BlockingType::Blocking, 3);
    const std::string tree = "firstscene_map_tree_01";
    const Placement trees{{{2, 1}, tree}, {{1, 2}, tree}};
    SceneObject& root = SceneObject::Create();
    const auto offset = [&](int child, Vector2Int cell) {
        return root.Child(child).GetTransform().Position() - CellToWorld(cell);
    };

    FixedOffsetInstantiation(root, trees, TreeDecorator::GetTemplatePaths(), region,
                             TreeDecorator::get_tile_offset())
        .Instantiate();
    EXPECT_EQ(offset(0, {2, 1}), Vector3::Zero());
    EXPECT_EQ(offset(1, {1, 2}), (Vector3{-0.2F, 0, -0.2F}));

    // Eleven names follow the two trees, so the grass takes children 2 to 12. The loop looks at
    // the first ten, which must fill ten different depths of 0.028 each; their order is free,
    // hence the set.
    const GrassPlacement grass{{{1, 2}, std::vector(11, tree)}};
    RandomOffsetInstantiation(root, region, grass, {}).Instantiate();
    ASSERT_EQ(root.ChildCount(), 13);
    std::set<int> depths;
    for (int child = 2; child < 12; ++child) {
        EXPECT_NEAR(offset(child, {1, 2}).x, -0.11, 0.091);
        depths.insert(RoundToInt(offset(child, {1, 2}).z / -0.028));
    }
    EXPECT_THAT(depths, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    // Dispose drops the templates and with them the hold on the bundles. An instantiation that
    // then gets empty braces for its paths has no template for the tree.
    Templates::Dispose();
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_THROW(FixedPosInstantiation(root, trees, {}).Instantiate(), KeyNotFound);
}

TEST_F(DecorationTest, TheAllInOneDecoratorMakesRootObjects) {
    StartLoader(Testing::DungeonContent::Bundles());
    const Region field = Field(20, 20);
    const auto roots = [] { return Engine::Scenes::Active().Roots().size(); };
    // Counted after the loader has started, so that objects already in the scene do not enter the
    // differences below.
    const std::size_t before = roots();
    AllInOne decorator(field, {{1, 1}, {1, 1}, 2, 0, 5, 5});
    decorator.fill_grass();
    EXPECT_EQ(roots(), before + 10);
    // Density -1 places no tree by chance, which leaves the minimum of 2 to decide the number and
    // keeps the result fixed.
    decorator.fill_tree(-1, 2, 1);
    EXPECT_EQ(roots(), before + 13);
}

} // namespace
