/*
 * Holds the triangles to bake, sorted into a grid of tiles, and finds the ground at a point. The
 * constructor checks the settings, drops triangles with corners that are not finite, sizes the
 * grid and then fills one flat list of triangle indices, in which a tile owns one stretch. Settle
 * looks through the stretch of a single tile. Without usable triangles no grid is set up, and
 * Settle returns the point as it is.
 */
#include "engine/navigation/mesh/ground.h"

#include "base/errors.h"
#include "base/format.h"

#include <array>
#include <limits>
#include <optional>

namespace Engine {
namespace {

const BakeSettings& Checked(const BakeSettings& settings) {
    // A NaN fails these comparisons and is refused; an infinite voxel size would pass its own,
    // hence the extra test.
    const bool valid = std::isfinite(settings.voxelSize) && settings.voxelSize >= 0.001F &&
                       settings.tileSize >= 8 && settings.tileSize <= 128 && settings.agentRadius >= 0 &&
                       settings.agentRadius <= 32 * settings.voxelSize;
    if (!valid) {
        throw ArgumentOutOfRange(Format("cannot bake with voxel size {0}, tile size {1} and agent radius {2}",
                                        settings.voxelSize, settings.tileSize, settings.agentRadius));
    }
    return settings;
}

Bounds BoundsOf(const GroundTriangle& triangle) {
    return Bounds::FromMinMax(Min(triangle.a, Min(triangle.b, triangle.c)),
                              Max(triangle.a, Max(triangle.b, triangle.c)));
}

/// Exact for a level triangle. Absent when the point, seen from above, is outside.
std::optional<float> HeightOn(const GroundTriangle& triangle, Vector3 point) {
    constexpr float kSlack = 1e-4F;
    const Vector3 toB = triangle.b - triangle.a;
    const Vector3 toC = triangle.c - triangle.a;
    const Vector3 toPoint = point - triangle.a;
    const float area = Cross(toB, toC).y;
    // The weights of b and c: with 0.25 each, b 2 higher than a and c level with a, the height is
    // 0.5 above a. An upright triangle has an area of 0, so neither weight is finite and the test
    // below fails.
    const float u = Cross(toPoint, toC).y / area;
    const float v = Cross(toB, toPoint).y / area;
    if (u >= -kSlack && v >= -kSlack && u + v <= 1 + kSlack) {
        return triangle.a.y + u * toB.y + v * toC.y;
    }
    return std::nullopt;
}

} // namespace

bool GroundTriangle::IsWalkable() const {
    const Vector3 normal = Cross(b - a, c - a);
    // Compares cosines: a slope of 30 degrees gives 0.87 against 0.71 and passes. A triangle that
    // faces down or has no area fails.
    return normal.y > normal.Magnitude() * std::cos(BakeSettings::kMaxSlope * kDegToRad);
}

Ground::Ground(std::vector<GroundTriangle> triangles, const BakeSettings& settings)
    : settings_(Checked(settings)) {
    std::erase_if(triangles,
                  [](const GroundTriangle& t) { return !IsFinite(t.a) || !IsFinite(t.b) || !IsFinite(t.c); });
    if (triangles.empty()) {
        return;
    }
    bounds_ = BoundsOf(triangles.front());
    for (const GroundTriangle& triangle : triangles) {
        bounds_.Encapsulate(BoundsOf(triangle));
    }
    // Written so that a NaN fails too, and done before the conversions to int below, which a huge
    // size would overflow.
    if (!(TilesSpanned(bounds_.Size(), settings_) <= kMaxTiles)) {
        throw ArgumentOutOfRange(Format("ground of size {0} is too large for tiles of width {1}",
                                        bounds_.Size().ToString(), TileWidth()));
    }
    if (triangles.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw ArgumentOutOfRange(Format("cannot bake {0} triangles", triangles.size()));
    }
    const Vector3 span = bounds_.Size() / TileWidth();
    columns_ = FloorToInt(span.x) + 1;
    rows_ = FloorToInt(span.z) + 1;
    triangles_ = std::move(triangles);
    SortIntoTiles();
}

/// That part is convex, so its extremes lie at corners of the outline or where edges cross either depth.
std::optional<std::pair<float, float>> Ground::SpanBetween(std::span<const Vector3> outline, float low,
                                                           float high) {
    std::optional<std::pair<float, float>> span;
    const auto take = [&](float x) {
        span = span ? std::pair(std::min(span->first, x), std::max(span->second, x)) : std::pair(x, x);
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3 from = outline[i];
        const Vector3 to = outline[(i + 1) % outline.size()];
        if (from.z >= low && from.z <= high) {
            take(from.x);
        }
        for (const float depth : {low, high}) {
            // The two ends then differ in depth, so the division below is not by 0.
            if ((from.z < depth) != (to.z < depth)) {
                take(from.x + (depth - from.z) / (to.z - from.z) * (to.x - from.x));
            }
        }
    }
    return span;
}

/// Two rounds over the triangles: one counts the references of each tile, the other writes them in place.
void Ground::SortIntoTiles() {
    tileStarts_.assign(static_cast<std::size_t>(TileCount()) + 1, 0);
    for (const GroundTriangle& triangle : triangles_) {
        VisitTiles(triangle.Outline(), [&](int tile) { ++tileStarts_[tile + 1]; });
    }
    for (std::size_t tile = 1; tile < tileStarts_.size(); ++tile) {
        // Turns counts into starts: 2, 0 and 3 triangles, stored one place up as 0, 2, 0, 3,
        // become 0, 2, 2, 5, so the last tile owns the places from 2 up to 5.
        tileStarts_[tile] += tileStarts_[tile - 1];
    }
    tileTriangles_.resize(tileStarts_.back());
    std::vector<std::size_t> next(tileStarts_.begin(), tileStarts_.end() - 1);
    for (std::size_t index = 0; index < triangles_.size(); ++index) {
        VisitTiles(triangles_[index].Outline(),
                   [&](int tile) { tileTriangles_[next[tile]++] = static_cast<std::uint32_t>(index); });
    }
}

// A size of 10 by 5 with tiles of 32 voxels of 0.03, so 0.96 wide, spans 11 by 6 tiles, 66 in all.
// The result is a double, since it may be too large for an int.
double Ground::TilesSpanned(Vector3 size, const BakeSettings& settings) {
    const Vector3 span = size / (static_cast<float>(settings.tileSize) * settings.voxelSize);
    return (std::floor(double{span.x}) + 1) * (std::floor(double{span.z}) + 1);
}

// A radius of 0.05 with voxels of 0.03 is 1.67 voxels, rounded up to 2.
int Ground::RadiusInVoxels() const {
    // At least one, since geometry fills every voxel that it touches.
    return std::max(CeilToInt(settings_.agentRadius / settings_.voxelSize), 1);
}

Vector2Int Ground::PlaceOf(Vector3 point) const {
    const Vector3 place = (point - bounds_.Min()) / TileWidth();
    return {FloorToInt(place.x), FloorToInt(place.z)};
}

Vector3 Ground::Settle(Vector3 point) const {
    if (triangles_.empty()) {
        return point;
    }
    const Vector2Int place = PlaceOf(point);
    // A point outside the grid is looked up in the nearest tile at its edge.
    const int tile = Clamp(place.y, 0, rows_ - 1) * columns_ + Clamp(place.x, 0, columns_ - 1);
    // Walkable ground has headroom, so whatever is higher than this belongs to another storey.
    const float ceiling = point.y + BakeSettings::kAgentHeight / 2;
    std::optional<float> highest;
    for (const std::uint32_t index : TrianglesIn(tile)) {
        const GroundTriangle& triangle = triangles_[index];
        const std::optional<float> height = HeightOn(triangle, point);
        // An absent height compares below any present one, so it is not read here, and the first
        // present one beats the empty highest. From a y of 2, with ground at 0, 2.2 and 3, the
        // ceiling of 2.5 leaves 2.2.
        if (height > highest && *height <= ceiling && triangle.IsWalkable()) {
            highest = height;
        }
    }
    return {point.x, highest.value_or(point.y), point.z};
}

} // namespace Engine
