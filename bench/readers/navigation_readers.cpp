#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "growth.h"
#include "scene/maps/grid_space.h"
#include "scene/walking/custom_nav_mesh_builder.h"

#include <malloc.h>

// Navigation meshes baked from content, and the obstacles that scripts add to them.

namespace {

using namespace Quarlow;
using namespace Engine;
using G7::Scene::CustomNavMeshBuilder;

constexpr float kTileWidth = BakeSettings{}.voxelSize * static_cast<float>(BakeSettings{}.tileSize);

void Prepare() {
    static const bool prepared = [] {
        MainThread::Claim();
        RegisterClient();
        return true;
    }();
    (void)prepared;
}

/// The heap that the calling thread's allocations hold, in megabytes.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// A triangle of a mesh, as a template gives it: three corners of 12 bytes and three indices.
constexpr std::size_t kTriangleBytes = 3 * 12 + 3 * 4;

void Bake(benchmark::State& state, const std::vector<GroundTriangle>& triangles) {
    const double before = HeapMegabytes();
    double held = 0;
    for (auto _ : state) {
        const NavMesh mesh(Ground(triangles, {}), {});
        held = HeapMegabytes() - before;
        benchmark::DoNotOptimize(&mesh);
    }
    state.counters["KB"] = static_cast<double>(triangles.size() * kTriangleBytes) / 1024;
    state.counters["MB held"] = held;
}

// Slivers along the diagonal of the largest ground, 10 of them at the base size: each reaches into a row of
// tiles along it, but its bounding box holds them all.

const float kDiagonal = Bench::Sized(0.99F * kTileWidth * 256, kTileWidth * 40);

void BakeThinTriangles(benchmark::State& state) {
    std::vector<GroundTriangle> slivers;
    for (int i = 0; i < 10 * state.range(0); ++i) {
        const float shift = static_cast<float>(i) * 1e-4F;
        slivers.push_back(
            {{0, 0, shift}, {kDiagonal, 0, kDiagonal + shift + 0.01F}, {kDiagonal, 0, kDiagonal + shift}});
    }
    Bake(state, slivers);
}
BENCHMARK(BakeThinTriangles)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// One floor of 655 tiles at the base size, 131 of them wide.

const int kGroundColumns = Bench::Sized(131, 13);

void BakeWideGround(benchmark::State& state) {
    const int rows = 5 * static_cast<int>(state.range(0));
    const float width = (static_cast<float>(kGroundColumns) - 0.5F) * kTileWidth;
    const float depth = (static_cast<float>(rows) - 0.5F) * kTileWidth;
    Bake(state,
         {{{0, 0, 0}, {0, 0, depth}, {width, 0, depth}}, {{0, 0, 0}, {width, 0, depth}, {width, 0, 0}}});
}
BENCHMARK(BakeWideGround)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// Blocking points that a script adds, 100 of them at the base size, each in a cell of its own, 100 to a row.

constexpr int kRow = 100;
const int kBasePoints = Bench::Sized(100, 10);

CustomNavMeshBuilder& MakeBuilder() {
    SceneObject& root = SceneObject::Create("root");
    root.SetTag(std::string(CustomNavMeshBuilder::kRootTag));
    return root.AddComponent<CustomNavMeshBuilder>();
}

/// Under 100 rows of points, and ten more rows. It is baked without the builder's layer, which a package
/// without one does not name.
CustomNavMeshBuilder& BuildFloor() {
    CustomNavMeshBuilder& builder = MakeBuilder();
    SceneObject& floor = SceneObject::CreateChild(builder.Owner(), "floor");
    const Vector3 far = CellToWorld({kRow - 1, kRow + 9});
    floor.GetTransform().SetPosition(far / 2);
    floor.GetTransform().SetLocalScale({(far.x + 0.4F) / 10, 1, (-far.z + 0.56F) / 10});
    floor.AddComponent<MeshFilter>().sharedMesh = Mesh::Create(MeshShape::Plane);
    builder.Owner().AddComponent<NavMeshSurface>().BuildNavMesh();
    return builder;
}

Vector2 PointCell(int point) {
    return ToVector2(Vector2Int{point % kRow, point / kRow});
}

void AddBlockingPoints(benchmark::State& state) {
    Prepare();
    const int points = kBasePoints * static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CustomNavMeshBuilder& builder = MakeBuilder();
        state.ResumeTiming();
        for (int point = 0; point < points; ++point) {
            builder.UpdateBlockType(PointCell(point), {0.2F, 0.28F}, true);
        }
        state.PauseTiming();
        DestroyImmediate(builder.Owner());
        Navigation::Refresh();
        state.ResumeTiming();
    }
    state.counters["points"] = points;
}
BENCHMARK(AddBlockingPoints)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// Blocking areas at one cell, 100 of them at the base size, each too large for any earlier one to cover it.
template <Vector2 (*Size)(int area, int areas)>
void AddBlockingAreasAtOneCorner(benchmark::State& state) {
    Prepare();
    const int areas = kBasePoints * static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CustomNavMeshBuilder& builder = MakeBuilder();
        state.ResumeTiming();
        for (int area = 0; area < areas; ++area) {
            if (!builder.UpdateBlockType(ToVector2(Vector2Int{kRow / 2, kRow / 2}), Size(area, areas),
                                         true)) {
                state.SkipWithError("an area is covered");
            }
        }
        state.PauseTiming();
        DestroyImmediate(builder.Owner());
        Navigation::Refresh();
        state.ResumeTiming();
    }
    state.counters["areas"] = areas;
}

constexpr float kAreaStep = 0.01F;

/// Each holds the last.
Vector2 Nested(int area, int /*areas*/) {
    return Vector2{0.2F, 0.28F} + Vector2::One() * (kAreaStep * static_cast<float>(area));
}
/// Each wider and lower than the last.
Vector2 WiderAndLower(int area, int areas) {
    return {0.2F + kAreaStep * static_cast<float>(area),
            0.28F + kAreaStep * static_cast<float>(areas - area)};
}
/// Each narrower and higher than the last.
Vector2 NarrowerAndHigher(int area, int areas) {
    const Vector2 size = WiderAndLower(area, areas);
    return {size.y, size.x};
}

BENCHMARK(AddBlockingAreasAtOneCorner<Nested>)
    ->Name("AddNestedBlockingAreas")
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AddBlockingAreasAtOneCorner<WiderAndLower>)
    ->Name("AddWiderAndLowerBlockingAreas")
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AddBlockingAreasAtOneCorner<NarrowerAndHigher>)
    ->Name("AddNarrowerAndHigherBlockingAreas")
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);

/// Links between neighbouring cells, each pair once.
void AddNavMeshLinks(benchmark::State& state) {
    Prepare();
    const int links = kBasePoints * static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CustomNavMeshBuilder& builder = MakeBuilder();
        state.ResumeTiming();
        for (int link = 0; link < links; ++link) {
            const Vector3 start = CellToWorld(RoundToInt(PointCell(link)));
            builder.AddNavMeshLink(start, start + Vector3{0.4F, 0, 0}, 0, true);
        }
        state.PauseTiming();
        DestroyImmediate(builder.Owner());
        Navigation::Refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(AddNavMeshLinks)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// Links from one cell to as many others, each a cell of its own, added and then removed first to last.
void AddNavMeshLinksFromOneStart(benchmark::State& state) {
    Prepare();
    const int links = kBasePoints * static_cast<int>(state.range(0));
    const Vector3 start = CellToWorld({0, kRow + 5});
    for (auto _ : state) {
        state.PauseTiming();
        CustomNavMeshBuilder& builder = MakeBuilder();
        state.ResumeTiming();
        for (int link = 0; link < links; ++link) {
            builder.AddNavMeshLink(start, CellToWorld(RoundToInt(PointCell(link))), 0, true);
        }
        for (int link = 0; link < links; ++link) {
            builder.RemoveNavMeshLink(start, CellToWorld(RoundToInt(PointCell(link))));
        }
        state.PauseTiming();
        DestroyImmediate(builder.Owner());
        Navigation::Refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(AddNavMeshLinksFromOneStart)
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);

/// With that many standing, one more point comes and a path is asked for; then it goes, and the path again.
void OneMoreBlockingPoint(benchmark::State& state) {
    Prepare();
    const int points = kBasePoints * static_cast<int>(state.range(0));
    CustomNavMeshBuilder& builder = BuildFloor();
    for (int point = 0; point < points; ++point) {
        builder.UpdateBlockType(PointCell(point), {0.2F, 0.28F}, true);
    }
    Navigation::Refresh();
    // In the rows that hold no points.
    const Vector2 extra = ToVector2(Vector2Int{kRow / 2, kRow + 5});
    const Vector3 from = CellToWorld({kRow / 2 - 4, kRow + 5});
    const Vector3 to = CellToWorld({kRow / 2 + 4, kRow + 5});
    NavMeshPath path;
    for (auto _ : state) {
        builder.UpdateBlockType(extra, {0.4F, 0.56F}, true);
        Navigation::CalculatePath(from, to, path);
        builder.UpdateBlockType(extra, {0.4F, 0.56F}, false);
        Navigation::CalculatePath(from, to, path);
    }
    if (path.status != NavMeshPathStatus::Complete) {
        state.SkipWithError("the path is cut");
    }
    DestroyImmediate(builder.Owner());
    Navigation::Refresh();
}
BENCHMARK(OneMoreBlockingPoint)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Bench::Ratio> Readers::NavigationRatios() {
    return {Growth("baking 1,000 slivers along the diagonal of the largest ground", "BakeThinTriangles"),
            Growth("baking a floor of 65,500 tiles", "BakeWideGround"),
            Growth("adding 10,000 blocking points", "AddBlockingPoints"),
            Growth("adding 10,000 blocking areas nested at one corner", "AddNestedBlockingAreas"),
            Growth("adding 10,000 blocking areas at one corner, each wider and lower",
                   "AddWiderAndLowerBlockingAreas"),
            Growth("adding 10,000 blocking areas at one corner, each narrower and higher",
                   "AddNarrowerAndHigherBlockingAreas"),
            Growth("adding 10,000 links", "AddNavMeshLinks"),
            Growth("adding 10,000 links from one start, then removing them", "AddNavMeshLinksFromOneStart"),
            Growth("one more blocking point and a path, and back, among 10,000", "OneMoreBlockingPoint")};
}
