#pragma once

#include "base/math/bounds.h"
#include "engine/navigation/mesh/bake_settings.h"
#include "engine/scene/object_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

/// In world space, clockwise as seen from its front.
struct GroundTriangle {
    Vector3 a;
    Vector3 b;
    Vector3 c;

    bool IsWalkable() const;
    std::array<Vector3, 3> Outline() const { return {a, b, c}; }
};

/// The geometry that a mesh was baked from, sorted into square tiles. It is kept to rebuild tiles and to tell
/// true heights. Tiles are numbered row by row.
///
/// Each triangle is kept once, and each tile refers to those that reach into it, its border included, so that
/// a long thin triangle costs what the tiles along it do, not what its bounding box holds.
class Ground {
public:
    static constexpr int kMaxTiles = 1 << 16;

    /// Leaves out triangles that are not finite. Raises `ArgumentOutOfRange` for settings outside their
    /// limits, and for geometry that spreads over more than `kMaxTiles`.
    Ground(std::vector<GroundTriangle> triangles, const BakeSettings& settings);

    /// How many tiles geometry of that size spreads over, which may be more than an `int` holds.
    static double TilesSpanned(Vector3 size, const BakeSettings& settings);

    const BakeSettings& Settings() const { return settings_; }
    const Bounds& WorldBounds() const { return bounds_; }
    /// The agent's radius in whole voxels.
    int RadiusInVoxels() const;
    /// How many voxels of its neighbours the making of a tile looks at.
    int BorderInVoxels() const { return RadiusInVoxels() + 3; }

    float TileWidth() const { return static_cast<float>(settings_.tileSize) * settings_.voxelSize; }
    int TileCount() const { return columns_ * rows_; }
    Vector2Int TilePlace(int tile) const { return {tile % columns_, tile / columns_}; }
    /// Calls `visit(int tile)` for each tile that the box reaches into, borders included.
    template <class Visitor>
    void VisitTiles(const Bounds& box, Visitor&& visit) const;
    /// The same for a convex outline whose corners are in order, as seen from above: only the tiles that it
    /// reaches into, so that a long thin one costs the tiles along it and not all those of its bounding box.
    template <class Visitor>
    void VisitTiles(std::span<const Vector3> outline, Visitor&& visit) const;
    std::span<const GroundTriangle> Triangles() const { return triangles_; }
    /// Indices into `Triangles()` of those that reach into the tile, seen from above, borders included.
    std::span<const std::uint32_t> TrianglesIn(int tile) const;

    /// The point moved onto the walkable geometry that it roughly lies on; unchanged where there is none.
    Vector3 Settle(Vector3 point) const;

private:
    /// May lie outside the grid.
    Vector2Int PlaceOf(Vector3 point) const;
    /// The least and greatest x of the part of a convex outline whose z lies between `low` and `high`.
    static std::optional<std::pair<float, float>> SpanBetween(std::span<const Vector3> outline, float low,
                                                              float high);
    void SortIntoTiles();

    BakeSettings settings_;
    Bounds bounds_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<GroundTriangle> triangles_;
    /// Those of tile t are `tileTriangles_[tileStarts_[t]]` up to `tileTriangles_[tileStarts_[t + 1]]`.
    std::vector<std::size_t> tileStarts_;
    std::vector<std::uint32_t> tileTriangles_;
};

inline std::span<const std::uint32_t> Ground::TrianglesIn(int tile) const {
    if (tileStarts_.empty()) {
        return {};
    }
    const auto start = static_cast<std::ptrdiff_t>(tileStarts_[tile]);
    const auto end = static_cast<std::ptrdiff_t>(tileStarts_[tile + 1]);
    return {tileTriangles_.begin() + start, tileTriangles_.begin() + end};
}

template <class Visitor>
void Ground::VisitTiles(const Bounds& box, Visitor&& visit) const {
    const Vector3 border = Vector3::One() * (static_cast<float>(BorderInVoxels()) * settings_.voxelSize);
    const Vector2Int first = PlaceOf(box.Min() - border);
    const Vector2Int last = PlaceOf(box.Max() + border);
    for (int row = std::max(first.y, 0); row <= std::min(last.y, rows_ - 1); ++row) {
        for (int column = std::max(first.x, 0); column <= std::min(last.x, columns_ - 1); ++column) {
            visit(row * columns_ + column);
        }
    }
}

template <class Visitor>
void Ground::VisitTiles(std::span<const Vector3> outline, Visitor&& visit) const {
    // A voxel more than the border on each side, so that rounding cannot leave out a tile that the outline
    // touches. A tile that it misses after all costs one test of bounds.
    const float reach = static_cast<float>(BorderInVoxels() + 1) * settings_.voxelSize;
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Vector3::z);
    const int firstRow = std::max(PlaceOf({0, 0, lowest.z - reach}).y, 0);
    const int lastRow = std::min(PlaceOf({0, 0, highest.z + reach}).y, rows_ - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const float low = bounds_.Min().z + static_cast<float>(row) * TileWidth() - reach;
        const std::optional<std::pair<float, float>> span =
            SpanBetween(outline, low, low + TileWidth() + 2 * reach);
        if (!span) {
            continue;
        }
        const int first = std::max(PlaceOf({span->first - reach, 0, 0}).x, 0);
        const int last = std::min(PlaceOf({span->second + reach, 0, 0}).x, columns_ - 1);
        for (int column = first; column <= last; ++column) {
            visit(row * columns_ + column);
        }
    }
}

} // namespace Engine
