/*
 * Checks how ground geometry is divided among tiles, and how baking or carving a mesh from those
 * tiles can be stopped. The division is compared with a slow measurement that samples each shape
 * finely and finds its distance from each tile. The stopping tests pass a callback that the mesh
 * asks between tiles, and count the questions to learn how far the work got.
 */
#include "base/async/cancellation.h"
#include "base/random.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/scene/system/application.h"
#include "platform/engine/navigation/navigation_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Engine {
namespace {

/// The least distance, seen from above, between the tile with its border and the triangle, sampled finely.
float Gap(const Ground& ground, int tile, const GroundTriangle& triangle) {
    const float border = static_cast<float>(ground.BorderInVoxels()) * ground.Settings().voxelSize;
    // The tile's place counts whole tiles from the low corner of the world bounds. Taking off the
    // border widens the tile on this side, so the high corner has to add it twice.
    const Vector2 low = ToVector2(ground.TilePlace(tile)) * ground.TileWidth() +
                        Vector2{ground.WorldBounds().Min().x, ground.WorldBounds().Min().z} -
                        Vector2::One() * border;
    const Vector2 high = low + Vector2::One() * (ground.TileWidth() + 2 * border);
    float gap = std::numeric_limits<float>::infinity();
    constexpr int kSteps = 200;
    for (int i = 0; i <= kSteps; ++i) {
        // Keeping i + j within the steps keeps u + v at or below 1, which is the triangle and not
        // the whole parallelogram.
        for (int j = 0; i + j <= kSteps; ++j) {
            const float u = static_cast<float>(i) / kSteps;
            const float v = static_cast<float>(j) / kSteps;
            const Vector3 point = triangle.a + (triangle.b - triangle.a) * u + (triangle.c - triangle.a) * v;
            // For each axis this is how far the point lies below the low or above the high side,
            // and zero between them. Off a corner the two combine into the slanting distance.
            const Vector2 outside =
                Max(Max(low - Vector2{point.x, point.z}, Vector2{point.x, point.z} - high), Vector2::Zero());
            gap = std::min(gap, outside.Magnitude());
        }
    }
    return gap;
}

bool Lists(const Ground& ground, int tile, std::uint32_t triangle) {
    return std::ranges::find(ground.TrianglesIn(tile), triangle) != ground.TrianglesIn(tile).end();
}

TEST(GroundTest, ATriangleGoesToTheTilesThatItReachesAndNoFurther) {
    // A sliver along the diagonal, a level one and a steep one of random shapes, and one seen edge on.
    Random random(7);
    // The second triangle has three equal corners and so no area. The third has x 3 throughout, so
    // from above it is only a line.
    std::vector<GroundTriangle> triangles{{{0, 0, 0}, {30, 0, 30.02F}, {30, 0, 30}},
                                          {{12, 5, 3}, {12, 5, 3}, {12, 5, 3}},
                                          {{3, 0, 20}, {3, 4, 28}, {3, 0, 28}}};
    for (int i = 0; i < 12; ++i) {
        const auto point = [&] {
            return Vector3{static_cast<float>(random.Next(3000)) / 100,
                           static_cast<float>(random.Next(300)) / 100,
                           static_cast<float>(random.Next(3000)) / 100};
        };
        triangles.push_back({point(), point(), point()});
    }
    const Ground ground(triangles, {});
    const float voxel = ground.Settings().voxelSize;
    for (std::uint32_t index = 0; index < triangles.size(); ++index) {
        for (int tile = 0; tile < ground.TileCount(); ++tile) {
            const float gap = Gap(ground, tile, triangles[index]);
            // A sample inside the tile proves that the triangle reaches it. A gap of up to two
            // voxels is left undecided, since the samples may miss the nearest point and the
            // division may round outwards.
            if (gap == 0) {
                EXPECT_TRUE(Lists(ground, tile, index)) << "triangle " << index << ", tile " << tile;
            } else if (gap > 2 * voxel) {
                EXPECT_FALSE(Lists(ground, tile, index)) << "triangle " << index << ", tile " << tile;
            }
        }
    }
    int sliverTiles = 0;
    for (int tile = 0; tile < ground.TileCount(); ++tile) {
        sliverTiles += Lists(ground, tile, 0) ? 1 : 0;
    }
    // Tiles are numbered row by row, so the last one stands in the last column.
    const int columns = ground.TilePlace(ground.TileCount() - 1).x + 1;
    // Listing the sliver by its bounding box would put it into nearly every tile. Following the
    // diagonal takes only a few in each column.
    EXPECT_LT(sliverTiles, 4 * columns);
}

TEST(GroundTest, ABoxGoesToTheTilesThatItReachesAndNoFurther) {
    const Ground ground({{{0, 0, 0}, {0, 0, 30}, {30, 0, 30}}}, {});
    // Thin and turned to lie along the diagonal, as a volume may be.
    const BlockedBox box{{15, 0, 15}, {20, 1, 0.01F}, Vector3{1, 0, 1}.Normalized()};
    const std::array<Vector3, 4> corners = box.Outline();
    std::vector<int> visited;
    ground.VisitTiles(corners, [&](int tile) { visited.push_back(tile); });
    for (int tile = 0; tile < ground.TileCount(); ++tile) {
        // The outline gives its four corners in order around the box, so these two triangles share
        // a diagonal and cover it.
        const float gap = std::min(Gap(ground, tile, {corners[0], corners[1], corners[2]}),
                                   Gap(ground, tile, {corners[0], corners[2], corners[3]}));
        const bool isVisited = std::ranges::find(visited, tile) != visited.end();
        if (gap == 0) {
            EXPECT_TRUE(isVisited) << "tile " << tile;
        } else if (gap > 2 * ground.Settings().voxelSize) {
            EXPECT_FALSE(isVisited) << "tile " << tile;
        }
    }
    // The point lies a thousandth of the way from a corner towards the centre at 15, 15, so it
    // checks that Covers agrees with the outline.
    EXPECT_TRUE(box.Covers(corners[2].x * 0.999F + 15 * 0.001F, corners[2].z * 0.999F + 15 * 0.001F));
}

TEST(GroundTest, TheTileLimitCountsWholeTiles) {
    // The shape is one triangle, but its bounds are a square of the given side, and the bounds
    // decide the number of tiles.
    const auto square = [](float side) { return Ground({{{0, 0, 0}, {0, 0, side}, {side, 0, side}}}, {}); };
    EXPECT_EQ(square(245.0F).TileCount(), Ground::kMaxTiles);
    EXPECT_THROW(square(245.8F), ArgumentOutOfRange);
}

TEST(GroundTest, AStopEndsTheBakeBetweenTiles) {
    const Ground ground({{{0, 0, 0}, {0, 0, 20}, {20, 0, 20}}, {{0, 0, 0}, {20, 0, 20}, {20, 0, 0}}}, {});
    int asked = 0;
    // The first three questions let the bake go on and the fourth stops it. A count of exactly 4
    // shows that nothing is asked after that.
    EXPECT_THROW(NavMesh(ground, {}, [&] { return ++asked > 3; }), Base::OperationCancelled);
    EXPECT_EQ(asked, 4);
    EXPECT_GT(ground.TileCount(), 400);
}

TEST(GroundTest, AStopEndsACarveBetweenTilesAndTheNextCarveFinishesIt) {
    const Ground ground({{{0, 0, 0}, {0, 0, 20}, {20, 0, 20}}, {{0, 0, 0}, {20, 0, 20}, {20, 0, 0}}}, {});
    int asked = 0;
    bool stopping = false;
    // While stopping is false the second half is not evaluated, so the questions of the first bake
    // are not counted.
    NavMesh mesh(ground, {}, [&] { return stopping && ++asked > 3; });
    const BlockedBox everywhere{{10, 0, 10}, {15, 4, 15}};
    stopping = true;
    // A stopped carve returns false instead of throwing, and the mesh stays usable. The far
    // corner, whose tile was not reached, is still walkable.
    EXPECT_FALSE(mesh.Reshape({&everywhere, 1}, {}));
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(mesh.Probe().Locate({19.5F, 0, 19.5F}));

    // The same carving again, once the stop is gone, rebuilds only the tiles that were left.
    stopping = false;
    EXPECT_TRUE(mesh.Reshape({&everywhere, 1}, {}));
    EXPECT_FALSE(mesh.Probe().Locate({19.5F, 0, 19.5F}));
    EXPECT_FALSE(mesh.Probe().Locate({0.5F, 0, 0.5F}));
}

TEST_F(NavigationTest, AQuitEndsABakeAndTheLastMeshStays) {
    BakeTwoRooms();
    const NavMesh* baked = root->GetComponent<NavMeshSurface>()->BakedMesh();
    Application::Quit();
    // The bake throws before it replaces anything, so the surface keeps the same mesh object and
    // paths across it are still complete.
    EXPECT_THROW(Bake(), Base::OperationCancelled);
    EXPECT_EQ(root->GetComponent<NavMeshSurface>()->BakedMesh(), baked);
    EXPECT_EQ(Path(kWest, kEast).status, NavMeshPathStatus::Complete);
}

} // namespace
} // namespace Engine
