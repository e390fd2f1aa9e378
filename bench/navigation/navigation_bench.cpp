/*
 * Times the baking of a navigation mesh for a generated dungeon, once through `NavMesh` and once
 * by calling Recast and Detour tile by tile, and the reshaping of a baked mesh around one
 * obstacle. The bake is held against the direct calls, and the reshaping against the bake. `Bake`
 * also builds its `Ground` in the timed loop, while `DirectBake` builds one beforehand and reuses
 * it.
 */
#include "base/random.h"
#include "engine/navigation/mesh/detour.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "support/ratio.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace {

using namespace Engine;

/// 66 by 60 cells, each with a floor quad, and a fifth of them blocked.
struct Dungeon {
    Dungeon() {
        // The seed is fixed, so each benchmark gets the same blocked cells and their times can be
        // compared.
        Random random(1);
        for (int i = 0; i < 66 * 60; ++i) {
            const int row = i / 66;
            const Vector3 center{static_cast<float>(i % 66) * 0.4F, 0, static_cast<float>(row) * -0.56F};
            const auto corner = [&](float x, float z) { return center + Vector3{x * 0.2F, 0, z * 0.28F}; };
            // Both triangles share the diagonal from (-1, -1) to (1, 1) and are wound the same
            // way, with normals that point up.
            triangles.push_back({corner(-1, -1), corner(-1, 1), corner(1, 1)});
            triangles.push_back({corner(-1, -1), corner(1, 1), corner(1, -1)});
            if (random.Next(5) == 0) {
                blocked.push_back({center, {0.2F, 1.5F, 0.28F}});
            }
        }
    }

    std::vector<GroundTriangle> triangles;
    std::vector<BlockedBox> blocked;
};

void Bake(benchmark::State& state) {
    const Dungeon dungeon;
    for (auto _ : state) {
        NavMesh mesh(Ground(dungeon.triangles, {}), dungeon.blocked);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(Bake)->Unit(benchmark::kMillisecond);

void Carve(benchmark::State& state) {
    const Dungeon dungeon;
    NavMesh mesh(Ground(dungeon.triangles, {}), dungeon.blocked);
    // The centre is that of the cell in column 30 and row 30 (30 * 0.4 = 12, 30 * 0.56 = 16.8),
    // and the sizes in x and z are twice those of a blocked cell.
    const BlockedBox obstacle{{12, 0, -16.8F}, {0.4F, 1.5F, 0.56F}};
    std::size_t count = 0;
    for (auto _ : state) {
        // The count goes 1, 0, 1 and so on, so the obstacle is put in and taken out by turns and
        // no pass repeats the last shape.
        count = 1 - count;
        mesh.Reshape({&obstacle, count}, {});
    }
}
BENCHMARK(Carve)->Unit(benchmark::kMillisecond);

/// Recast's cheapest usual pipeline: monotone regions, and no detail mesh.
void AddTileDirectly(dtNavMesh& mesh, const Ground& ground, int tile, std::span<const Bounds> blocked) {
    constexpr float kVoxel = 0.03F;
    constexpr float kHeight = 0.05F;
    constexpr int kBorder = 5;
    constexpr int kSide = 32 + 2 * kBorder;
    const Vector2Int place = ground.TilePlace(tile);
    // A tile's field starts 5 voxels before the tile itself: for the tile at (1, 0), x is (32 - 5)
    // * 0.03 = 0.81 from the ground's corner and z is -0.15.
    const Vector2 corner = ToVector2(place * 32 - Vector2Int{kBorder, kBorder}) * kVoxel;
    const Vector3 low = ground.WorldBounds().Min() + Vector3{corner.x, -kHeight, corner.y};
    const Vector3 high = low + Vector3{kSide * kVoxel, 1, kSide * kVoxel};

    rcContext context(false);
    rcHeightfield solid;
    rcCreateHeightfield(&context, solid, kSide, kSide, Floats(low), Floats(high), kVoxel, kHeight);
    for (const std::uint32_t index : ground.TrianglesIn(tile)) {
        const GroundTriangle& t = ground.Triangles()[index];
        rcRasterizeTriangle(&context, Floats(t.a), Floats(t.b), Floats(t.c), RC_WALKABLE_AREA, solid, 4);
    }
    rcFilterLowHangingWalkableObstacles(&context, 4, solid);
    // Heights are in voxels of 0.05: a span needs 20 of them, or 1.0, of free space above it, and
    // the 4 used for climbing is the 0.2 given to Detour below.
    rcFilterWalkableLowHeightSpans(&context, 20, solid);
    rcCompactHeightfield field;
    rcBuildCompactHeightfield(&context, 20, 4, solid, field);
    // The boxes are marked before the erosion, so that it keeps the same 2 voxels of distance from
    // them as from the outer edges.
    for (const Bounds& box : blocked) {
        rcMarkBoxArea(&context, Floats(box.Min()), Floats(box.Max()), RC_NULL_AREA, field);
    }
    rcErodeWalkableArea(&context, 2, field);
    // With both area limits at 0, no region is dropped for being small or merged into another.
    rcBuildRegionsMonotone(&context, field, kBorder, 0, 0);
    rcContourSet outlines;
    rcBuildContours(&context, field, 1.3F, 0, outlines);
    rcPolyMesh polygons;
    rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons);

    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .tileX = place.x,
                                 .tileY = place.y,
                                 .walkableClimb = 0.2F,
                                 .cs = kVoxel,
                                 .ch = kHeight};
    // Recast has taken the border off these bounds, so they span the 32 voxels of the tile alone:
    // for the tile at (1, 0), x starts at 0.81 + 0.15 = 0.96.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // A tile without polygons yields no data and is left out of the mesh. `DT_TILE_FREE_DATA`
    // hands the buffer of an added tile to the mesh, which frees it.
    if (dtCreateNavMeshData(&params, &data, &size)) {
        mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
    }
}

/// Sorting the geometry into tiles is not counted.
void DirectBake(benchmark::State& state) {
    const Dungeon dungeon;
    const Ground ground(dungeon.triangles, {});
    std::vector<std::vector<Bounds>> blocked(ground.TileCount());
    for (const BlockedBox& box : dungeon.blocked) {
        // A box that reaches over several tiles is listed in each of them.
        ground.VisitTiles(box.WorldBounds(), [&](int tile) { blocked[tile].push_back(box.WorldBounds()); });
    }
    const Vector3 origin = ground.WorldBounds().Min();
    const dtNavMeshParams params{
        {origin.x, origin.y, origin.z}, ground.TileWidth(), ground.TileWidth(), 2048, 2048};
    for (auto _ : state) {
        dtNavMesh mesh;
        mesh.init(&params);
        for (int tile = 0; tile < ground.TileCount(); ++tile) {
            AddTileDirectly(mesh, ground, tile, blocked[tile]);
        }
    }
}
BENCHMARK(DirectBake)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"bake of 66 x 60 cells / the library called directly", "Bake", "DirectBake", 1.3},
                       {"one carve / the bake", "Carve", "Bake", 0.05}});
}
