/*
 * Checks navigation queries against scenes whose answers are known beforehand. The maze tests bake
 * random grids and hold each path against a plain flood fill over the same cells, while the other
 * tests use a fixed pair of rooms or a few loose floors, so that corners and distances can be
 * worked out by hand. A test places sources under the root object, bakes, and then asks Path or
 * Navigation; later changes to obstacles, links and the root show what reaches the mesh without a
 * new bake. The helpers come from the NavigationTest fixture.
 */
#include "base/errors.h"
#include "base/random.h"
#include "platform/engine/navigation/navigation_fixture.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace Engine {
namespace {

using enum NavMeshPathStatus;
using testing::ElementsAre;
using Cells = std::unordered_set<Vector2Int, Base::KeyHash<Vector2Int>>;

// Takes the open cells by value because the copy doubles as the list of cells not yet visited.
// Erasing succeeds just once for an open cell, so walls, cells outside the grid and neighbours
// queued twice all drop out, and the loop must end. A start that is not open gives an empty
// result.
Cells FloodFill(Cells open, Vector2Int start) {
    Cells reached;
    for (std::vector<Vector2Int> pending{start}; !pending.empty();) {
        const Vector2Int cell = pending.back();
        pending.pop_back();
        if (open.erase(cell) > 0) {
            reached.insert(cell);
            pending.insert(pending.end(), {cell + Vector2Int::Left(), cell + Vector2Int::Right(),
                                           cell + Vector2Int::Up(), cell + Vector2Int::Down()});
        }
    }
    return reached;
}

// Says how BakeRandomMaze closes a cell: with a modifier volume on a floor tile, with an obstacle
// on a floor tile, or by laying no tile at all.
enum class Walls { Volumes, Obstacles, Holes };

// One test parameter. CenterOf and CellAt are inverses of each other, and rows grow towards
// negative z. With cells of 0.4 by 0.56, cell (2, 3) has its centre at (0.8, 0, -1.68), and
// dividing by 0.4 and -0.56 leads back to (2, 3).
struct Maze {
    Walls walls;
    float cellWidth;
    float cellDepth;

    Vector3 CenterOf(Vector2Int cell) const { return {cell.x * cellWidth, 0, cell.y * -cellDepth}; }
    Vector2Int CellAt(Vector3 point) const {
        return RoundToInt(Vector2{point.x / cellWidth, point.z / -cellDepth});
    }
};

class MazeTest : public NavigationTest, public testing::WithParamInterface<Maze> {
protected:
    /// Returns the open cells.
    std::vector<Vector2Int> BakeRandomMaze(Random& random) {
        constexpr int kSide = 13;
        const Maze& maze = GetParam();
        // Clears the maze of the previous seed. Child 0 is read anew each time, so this ends only
        // because DestroyImmediate takes the child off the root at once.
        while (root->ChildCount() > 0) {
            DestroyImmediate(root->Child(0));
        }
        std::vector<Vector2Int> open;
        for (int i = 0; i < kSide * kSide; ++i) {
            const Vector2Int cell{i % kSide, i / kSide};
            // Next(100) yields 0 to 99, so 65 of 100 values leave a cell open.
            const bool isOpen = random.Next(100) >= 35;
            // Closed cells get a floor too unless the maze is made of holes; otherwise the missing
            // floor would close them and the volume or obstacle would go untested.
            if (isOpen || maze.walls != Walls::Holes) {
                Floor(maze.CenterOf(cell), maze.cellWidth, maze.cellDepth);
            }
            if (isOpen) {
                open.push_back(cell);
            } else if (maze.walls == Walls::Volumes) {
                Block(maze.CenterOf(cell), maze.cellWidth, maze.cellDepth);
            } else if (maze.walls == Walls::Obstacles) {
                Block<NavMeshObstacle>(maze.CenterOf(cell), maze.cellWidth, maze.cellDepth);
            }
        }
        Bake();
        return open;
    }

    // Samples each leg of the path and maps every sample back to its cell. A path with fewer than
    // two corners has no legs and passes.
    static bool StaysWithin(const NavMeshPath& path, const Cells& cells) {
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            // 1/64 is exact in binary, so t reaches 1 without rounding and the end of the leg is
            // sampled as well, 65 points in all.
            for (float t = 0; t <= 1; t += 1.0F / 64) {
                if (!cells.contains(GetParam().CellAt(Lerp(path.corners[i - 1], path.corners[i], t)))) {
                    return false;
                }
            }
        }
        return true;
    }
};

// From three random starts per maze, asks for a path to every open cell. The flood fill moves in
// four directions only, so cells that touch just at a corner must not be joined by the mesh
// either.
TEST_P(MazeTest, TheMeshConnectsExactlyWhatAFloodFillDoes) {
    for (int seed = 0; seed < 8; ++seed) {
        Random random(seed);
        const std::vector<Vector2Int> open = BakeRandomMaze(random);
        for (int round = 0; round < 3; ++round) {
            const Vector2Int start = open[random.Next(static_cast<int>(open.size()))];
            const Cells connected = FloodFill({open.begin(), open.end()}, start);
            for (const Vector2Int cell : open) {
                SCOPED_TRACE(testing::Message() << seed << ": " << start.ToString() << cell.ToString());
                const Vector3 target = GetParam().CenterOf(cell);
                const NavMeshPath path = Path(GetParam().CenterOf(start), target);
                ASSERT_EQ(path.status, connected.contains(cell) ? Complete : Partial);
                ASSERT_EQ(path.corners.front(), GetParam().CenterOf(start));
                // Ties the end point to the status in both directions: a complete path ends
                // exactly on the target, and a partial one must not.
                ASSERT_EQ(Distance(path.corners.back(), target) == 0, path.status == Complete);
                // Holds for partial paths as well: they may stop early, but may not leave the
                // region around the start.
                ASSERT_TRUE(StaysWithin(path, connected));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, MazeTest,
                         testing::Values(Maze{Walls::Volumes, 0.4F, 0.56F},
                                         Maze{Walls::Obstacles, 0.4F, 0.56F}, Maze{Walls::Holes, 0.4F, 0.56F},
                                         Maze{Walls::Volumes, 0.2F, 0.28F}));

TEST_F(NavigationTest, PathsBendOnlyAtWalls) {
    BakeTwoRooms();
    Random random(3);
    // The mesh ends 0.05 short of the walls, at x = -0.15 beside the dividing wall and -2.95 at
    // the outer edge, so these ranges keep every point on it. The west room is convex, hence the
    // straight two-corner paths below.
    const auto inWestRoom = [&] { return Vector3{random.Range(-2.9F, -0.2F), 0, random.Range(-1.9F, 1.9F)}; };
    for (int i = 0; i < 100; ++i) {
        const Vector3 from = inWestRoom();
        const Vector3 to = inWestRoom();
        ASSERT_THAT(Path(from, to).corners, ElementsAre(from, to));
        const std::vector<Vector3> corners = Path(from, kEast).corners;
        // Skips the first and last corner, which are the end points. Writing corner + 1 < size
        // keeps an empty list from wrapping around, as size - 1 would.
        for (std::size_t corner = 1; corner + 1 < corners.size(); ++corner) {
            // The doorway's corners on the mesh lie near (±0.15, 0, 0.85), about 0.21 from its
            // middle, so 0.25 admits them and little else.
            ASSERT_LT(Distance(corners[corner], kDoorway), 0.25F) << from.ToString();
        }
    }
    // Start, one bend at either side of the wall's end, and the goal.
    EXPECT_EQ(Path(kWest, kEast).corners.size(), 4U);
    EXPECT_THAT(Path(kWest, kWest).corners, ElementsAre(kWest));
}

TEST_F(NavigationTest, CarvingClosesAGapALinkCrossesItAndRemovalReopensIt) {
    BakeTwoRooms();
    // With a depth of 0 the obstacle covers no area, so the doorway stays open until SetSize gives
    // it one. At 0.56 deep it spans z from 0.72 to 1.28 and overlaps both wall ends, at 0.8 and
    // 1.2.
    auto& plug = Block<NavMeshObstacle>(kDoorway, 0.4F, 0);
    EXPECT_EQ(Path(kWest, kEast).status, Complete);
    plug.SetSize({0.4F, 3, 0.56F});
    const NavMeshPath blocked = Path(kWest, kEast);
    EXPECT_EQ(blocked.status, Partial);
    // A partial path ends at the reachable point closest to the goal, here straight across the
    // wall from kEast.
    EXPECT_LT(Distance(blocked.corners.back(), {-0.15F, 0, -1}), 0.03F);

    const Vector3 entry{-2.5F, 0, 1};
    const Vector3 exit{2.5F, 0, 1};
    NavMeshLink& link = Link(entry, exit);
    EXPECT_THAT(Path(kWest, kEast).corners, ElementsAre(kWest, entry, exit, kEast));
    EXPECT_THAT(Path(kEast, kWest).corners, ElementsAre(kEast, exit, entry, kWest));
    link.SetBidirectional(false);
    link.SetWidth(1);
    EXPECT_EQ(Path(kEast, kWest).status, Partial);
    // A link of width 1 can be entered anywhere from z = 0.5 to 1.5, and the path takes the end
    // nearer to kWest.
    EXPECT_EQ(Path(kWest, kEast).corners.at(1), (Vector3{-2.5F, 0, 0.5F}));
    DestroyImmediate(link.Owner());
    EXPECT_EQ(Path(kWest, kEast).status, Partial);

    // The twin covers the same doorway as the plug. Removing the plug must not reopen ground that
    // another obstacle still closes; only moving the twin away does.
    auto& twin = Block<NavMeshObstacle>(kDoorway, 0.4F, 0.56F);
    Step();
    DestroyImmediate(plug.Owner());
    EXPECT_EQ(Path(kWest, kEast).status, Partial);
    twin.GetTransform().Translate({1.5F, 0, 0});
    Step();
    EXPECT_EQ(Path(kWest, kEast).status, Complete);
}

TEST_F(NavigationTest, TheBakeTakesOneLayerAndOutlivesItsSources) {
    // These sources have to stand before BakeTwoRooms, which does the baking. The first floor is
    // on another layer and the second is inactive, so neither may appear. The third has a negative
    // width, which mirrors the plane, and must still count. The block on layer 0 must not close
    // kWest.
    Floor({20, 0, 0}, 2, 2).SetLayer(0);
    Floor({10, 0, 0}, 2, 2).SetActive(false);
    Floor({-5, 0, 0}, -2, 2);
    Block(kWest, 1, 1).Owner().SetLayer(0);
    BakeTwoRooms();
    EXPECT_FALSE(Navigation::SamplePosition({20, 0, 0}));
    EXPECT_FALSE(Navigation::SamplePosition({10, 0, 0}));
    EXPECT_TRUE(Navigation::SamplePosition({-5, 0, 0}));

    root->SetActive(false);
    // This obstacle lies inside the dividing wall, so it changes no path, but it arrives after the
    // sources were switched off.
    SceneObject::Create().AddComponent<NavMeshObstacle>().SetSize({0.1F, 1, 0.1F});
    root->GetComponent<NavMeshSurface>()->voxelSize = 0;
    // A voxel size of 0 is refused, and the failed bake must leave the earlier mesh in use, as the
    // four corners show.
    EXPECT_THROW(Bake(), ArgumentOutOfRange);
    EXPECT_EQ(Path(kWest, kEast).corners.size(), 4U);
    DestroyImmediate(root);
    EXPECT_EQ(Path(kWest, kEast).status, Invalid);
}

TEST_F(NavigationTest, PointsLieOnTheTrueGroundOfTheirStorey) {
    Floor({0, -3, 0}, 4, 2).GetTransform().SetEulerAngles({0, 0, 20});
    Floor({0, 2.013F, 0}, 2, 2);
    Bake();
    const NavMeshPath slope = Path({-1, -3, 0}, {1.5F, -1, 0.25F});
    ASSERT_EQ(slope.status, Complete);
    // The ramp's height at x is -3 + x * tan 20°, with tan 20° about 0.364: roughly -3.364 at x =
    // -1 and -2.454 at x = 1.5. Both queries start well off the surface and must come back on it.
    const float rise = std::tan(20 * kDegToRad);
    EXPECT_THAT(slope.corners,
                ElementsAre(Vector3{-1, -3 - rise, 0}, Vector3{1.5F, -3 + 1.5F * rise, 0.25F}));
    // 2.013 is compared exactly, so a height rounded to some vertical grid would fail.
    EXPECT_EQ(Navigation::SamplePosition({0.5F, 1, 0}).value().y, 2.013F);
    EXPECT_EQ(Path({-1, -3, 0}, {0.5F, 2, 0}).status, Partial);
}

TEST_F(NavigationTest, AWalkerAtAWallCanFollowItButNotEnterIt) {
    BakeTwoRooms();
    EXPECT_NEAR(Navigation::FindClosestEdge({-0.65F, 0, -1}).value().distance, 0.5F, 0.02F);
    // The goal's height of 5 does not matter: the move stays on the ground and ends at y = 0.
    EXPECT_EQ(Navigation::MoveStraight(kWest, {-1, 5, 1}).value().position, (Vector3{-1, 0, 1}));
    const NavMeshHit stop = Navigation::MoveStraight({-2, 0, -1.9F}, {50, 0, -1.9F}).value();
    EXPECT_NEAR(stop.position.x, -0.15F, 0.02F);
    EXPECT_EQ(stop.position.z, -1.9F);

    // Aims 0.02 into the wall, so the path's last corner is the walker's spot right at the edge.
    Vector3 at = Path(stop.position, stop.position + Vector3{0.02F, 0, 0}).corners.back();
    // Walks along the wall in steps of 0.02 and stops before the doorway's edge near 0.85. Each
    // step starts from the point the last one returned, so any drift off the edge would add up and
    // be caught.
    while (at.z < 0.7F) {
        ASSERT_LT(Navigation::FindClosestEdge(at).value().distance, 1e-3F);
        ASSERT_NEAR(Navigation::MoveStraight(at, {at.x, 0, 0.75F}).value().position.z, 0.75F, 1e-4F)
            << at.ToString();
        const NavMeshPath into = Path(at, at + Vector3{0.02F, 0, 0});
        // Heading into the wall leaves the walker where it stands: one corner, equal to the start.
        ASSERT_EQ(into.corners.size(), 1U);
        ASSERT_EQ(Distance(into.corners.front(), at), 0);
        const Vector3 ahead = at + Vector3{0, 0, 0.02F};
        at = Path(at, ahead).corners.back();
        ASSERT_EQ(Distance(at, ahead), 0);
    }
}

TEST_F(NavigationTest, WildPointsFindNothing) {
    // Nothing has been placed yet, so this bake has no ground to offer.
    Bake();
    EXPECT_EQ(Path({}, {}).status, Invalid);
    BakeTwoRooms();
    // The last two points are finite but off the floor, which ends at x = 3. Obstacles and links
    // placed at all five points stay in the scene, and the final check shows that they do not
    // spoil ordinary paths.
    for (const Vector3 wild :
         {Vector3{NAN, 0, 0}, {0, NAN, 0}, {0, 0, kInfinity}, {1e30F, 0, 0}, {4, 0, 0}}) {
        Block<NavMeshObstacle>(wild, 1, 1);
        Link(kWest, wild);
        EXPECT_EQ(Path(kWest, wild).status, Invalid);
        EXPECT_TRUE(Path(wild, kWest).corners.empty());
        EXPECT_FALSE(Navigation::FindClosestEdge(wild));
        // MoveStraight needs only a finite goal, since it stops at the edge on the way; a goal off
        // the mesh still gives a result.
        EXPECT_EQ(Navigation::MoveStraight(kWest, wild).has_value(), IsFinite(wild));
    }
    EXPECT_EQ(Path(kWest, kEast).status, Complete);
}

class WideAgentTest : public NavigationTest {
protected:
    // Written in the constructor because GoogleTest builds the fixture before it calls SetUp, so
    // the setting is there when the engine starts.
    WideAgentTest() { package.Write("app.json", R"({"settings": {"navigation": {"agentRadius": 0.25}}})"); }
};

TEST_F(WideAgentTest, TheRadiusIsASetting) {
    BakeTwoRooms();
    // The doorway is 0.4 wide, and a radius of 0.25 needs at least 0.5.
    EXPECT_EQ(Path(kWest, kEast).status, Partial);
}

} // namespace
} // namespace Engine
