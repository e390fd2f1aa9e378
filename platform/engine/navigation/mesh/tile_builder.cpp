/*
 * Turns the ground of one tile into Detour polygons and puts them into the mesh in place of the
 * old ones. RebuildTile runs the steps in a fixed order: triangles become voxels, the walkable
 * area shrinks by the agent's radius, boxes are cut out, and the rest is traced into polygons and
 * packed. The steps share one compact heightfield, where a span is taken away by setting its area
 * to RC_NULL_AREA, so later steps see what earlier ones left. A failed step throws through
 * Require.
 */
#include "engine/navigation/mesh/tile_builder.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/navigation/mesh/detour.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace Engine {
namespace {

constexpr float kVoxelHeight = BakeSettings::kVoxelHeight;
const int kHeadroom = RoundToInt(BakeSettings::kAgentHeight / kVoxelHeight);
const int kClimb = RoundToInt(BakeSettings::kAgentClimb / kVoxelHeight);
/// In voxels; less than any corner of a voxel outline deviates.
constexpr float kOutlineError = 0.1F;

/// Recast's numbers for the two directions along x, and along z.
using Directions = std::array<int, 2>;
constexpr Directions kAlongX{0, 2};
constexpr Directions kAlongZ{1, 3};

void Require(bool succeeded, std::string_view stage) {
    if (!succeeded) {
        throw InvalidOperation(Format("cannot make a navigation tile: {0} failed", stage));
    }
}

void Voxelise(rcContext& context, const Ground& ground, int tile, rcCompactHeightfield& field) {
    const BakeSettings& settings = ground.Settings();
    const int border = ground.BorderInVoxels();
    const int side = settings.tileSize + 2 * border;
    // The grid begins one border before the tile. With tiles of 64 voxels and a border of 8, the
    // tile in column 2 starts at voxel 2 * 64 - 8 = 120, and the grid is 80 wide.
    const Vector2 corner =
        ToVector2(ground.TilePlace(tile) * settings.tileSize - Vector2Int{border, border}) *
        settings.voxelSize;
    const float width = static_cast<float>(side) * settings.voxelSize;
    // A voxel of room below and above gives even perfectly flat ground a box of some height.
    const Vector3 low = ground.WorldBounds().Min() + Vector3{corner.x, -kVoxelHeight, corner.y};
    const Vector3 high{low.x + width, ground.WorldBounds().Max().y + kVoxelHeight, low.z + width};

    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, side, side, Floats(low), Floats(high), settings.voxelSize,
                                kVoxelHeight),
            "allocating voxels");
    for (const std::uint32_t index : ground.TrianglesIn(tile)) {
        const GroundTriangle& triangle = ground.Triangles()[index];
        // Steep triangles are rasterised too, since they still act as walls and take away
        // headroom.
        const unsigned char area = triangle.IsWalkable() ? RC_WALKABLE_AREA : RC_NULL_AREA;
        Require(rcRasterizeTriangle(&context, Floats(triangle.a), Floats(triangle.b), Floats(triangle.c),
                                    area, solid, kClimb),
                "rasterising");
    }
    // This may turn a low obstacle walkable, so the headroom filter has to come after it. The
    // other way round, a span without headroom could be made walkable again.
    rcFilterLowHangingWalkableObstacles(&context, kClimb, solid);
    rcFilterWalkableLowHeightSpans(&context, kHeadroom, solid);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, solid, field), "compacting voxels");
}

/// Calls `visit(index)` for each span in a column of voxels.
template <class Visitor>
void VisitColumn(const rcCompactHeightfield& field, int x, int z, Visitor&& visit) {
    const rcCompactCell& cell = field.cells[z * field.width + x];
    for (int span = cell.index, end = span + cell.count; span < end; ++span) {
        visit(span);
    }
}

bool LeadsToWalkable(const rcCompactHeightfield& field, int x, int z, int span, int direction) {
    // The layer counts from the first span of the neighbouring column, hence the addition to that
    // cell's index below. Spans at the rim of the grid have no neighbour outside and count as
    // edges, so erosion also eats into the border.
    const int layer = rcGetCon(field.spans[span], direction);
    if (layer == RC_NOT_CONNECTED) {
        return false;
    }
    const int cell = (z + rcGetDirOffsetY(direction)) * field.width + x + rcGetDirOffsetX(direction);
    return field.areas[field.cells[cell].index + layer] != RC_NULL_AREA;
}

/// Takes one voxel off each edge that faces along an axis.
void Shave(rcCompactHeightfield& field, Directions directions, std::vector<int>& edge) {
    edge.clear();
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            VisitColumn(field, x, z, [&](int span) {
                if (!LeadsToWalkable(field, x, z, span, directions[0]) ||
                    !LeadsToWalkable(field, x, z, span, directions[1])) {
                    // Spans are only collected here and cleared after the scan. Clearing them at
                    // once would turn their neighbours into edges within the same pass, and the
                    // whole area could vanish.
                    edge.push_back(span);
                }
            });
        }
    }
    for (const int span : edge) {
        field.areas[span] = RC_NULL_AREA;
    }
}

/// Unlike Recast's own erosion, this does not round corners.
void Erode(rcCompactHeightfield& field, int voxels) {
    std::vector<int> edge;
    for (int i = 0; i < voxels; ++i) {
        Shave(field, kAlongX, edge);
        // The pass along z sees what the pass along x removed, so diagonals go too: around a
        // single unwalkable voxel on open ground, one round clears a square of 3 by 3, two rounds
        // one of 5 by 5.
        Shave(field, kAlongZ, edge);
    }
}

/// Removes the voxels whose centre the box covers, where an agent standing on them would reach into it.
void Block(rcCompactHeightfield& field, const BlockedBox& box) {
    const Vector3 origin = ToVector(field.bmin);
    const Vector3 low = box.WorldBounds().Min() - origin;
    const Vector3 high = box.WorldBounds().Max() - origin;
    // If voxels were 0.25 high and agents 2 tall, a box from 3 to 5 above the grid's floor would
    // clear spans from (3 - 2) / 0.25 = 4 up to 5 / 0.25 + 1 = 21.
    const int lowest = CeilToInt((low.y - BakeSettings::kAgentHeight) / field.ch);
    const int highest = CeilToInt(high.y / field.ch + 1);
    // The width serves for z as well because the grid is square. Clamping may bring in voxels
    // beside the box, which the test of their centres rejects.
    const auto voxel = [&](float offset) { return Clamp(FloorToInt(offset / field.cs), 0, field.width - 1); };
    const auto middle = [&](int index) { return (static_cast<float>(index) + 0.5F) * field.cs; };

    for (int z = voxel(low.z), lastZ = voxel(high.z); z <= lastZ; ++z) {
        for (int x = voxel(low.x), lastX = voxel(high.x); x <= lastX; ++x) {
            if (!box.Covers(origin.x + middle(x), origin.z + middle(z))) {
                continue;
            }
            VisitColumn(field, x, z, [&](int span) {
                if (field.spans[span].y >= lowest && field.spans[span].y <= highest) {
                    field.areas[span] = RC_NULL_AREA;
                }
            });
        }
    }
}

void Polygonise(rcContext& context, rcCompactHeightfield& field, int border, rcPolyMesh& polygons) {
    // The border only informs the partitioning and gets no polygons of its own. A least region
    // size of 0 keeps even tiny areas.
    Require(rcBuildRegionsMonotone(&context, field, border, 0, 0), "partitioning");
    rcContourSet outlines;
    Require(rcBuildContours(&context, field, kOutlineError, 0, outlines), "tracing outlines");
    if (outlines.nconts > 0) {
        Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons), "making polygons");
    }
}

void AddTile(dtNavMesh& mesh, Vector2Int place, rcPolyMesh& polygons) {
    // The limit comes from the bits that polygon ids share with tiles: 1000 tiles round up to
    // 1024, which leaves 2^22 / 1024 = 4096 polygons for each.
    Require(polygons.npolys <= mesh.getParams()->maxPolys, "numbering its many polygons");
    std::fill_n(polygons.flags, polygons.npolys, 1); // A query skips polygons without any flag.

    // No detail mesh is given, so heights on these polygons are rough, and MeshProbe settles its
    // spots on the real ground.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = place.x;
    params.tileY = place.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = BakeSettings::kAgentHeight;
    params.walkableClimb = BakeSettings::kAgentClimb;
    params.cs = polygons.cs;
    params.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing");
    // On success the mesh owns the data and frees it with the tile. On failure it is still ours,
    // so it must be freed before Require throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) {
        dtFree(data);
    }
    Require(added, "adding it to the mesh");
}

} // namespace

void RebuildTile(dtNavMesh& mesh, const Ground& ground, int tile, std::span<const BlockedBox> boxes) {
    const Vector2Int place = ground.TilePlace(tile);
    // The old tile goes first because Detour refuses a tile where one already stands. If a later
    // step throws, the place stays empty.
    if (const dtTileRef old = mesh.getTileRefAt(place.x, place.y, 0)) {
        mesh.removeTile(old, nullptr, nullptr);
    }
    if (ground.TrianglesIn(tile).empty()) {
        return;
    }
    rcContext context(false);
    rcCompactHeightfield field;
    Voxelise(context, ground, tile, field);
    Erode(field, ground.RadiusInVoxels());
    // Boxes arrive already widened by the agent's clearance, so they are cut out after the
    // erosion, which would otherwise widen them a second time.
    for (const BlockedBox& box : boxes) {
        Block(field, box);
    }
    rcPolyMesh polygons;
    Polygonise(context, field, ground.BorderInVoxels(), polygons);
    if (polygons.npolys > 0) {
        AddTile(mesh, place, polygons);
    }
}

} // namespace Engine
