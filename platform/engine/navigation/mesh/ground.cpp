#include "engine/navigation/mesh/ground.h"

#include "base/errors.h"
#include "base/format.h"

#include <optional>

namespace Engine {
namespace {

const BakeSettings& Checked(const BakeSettings& settings) {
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
    const Vector3 span = bounds_.Size() / TileWidth();
    if (!((span.x + 1) * (span.z + 1) <= kMaxTiles)) {
        throw ArgumentOutOfRange(Format("ground of size {0} is too large for tiles of width {1}",
                                        bounds_.Size().ToString(), TileWidth()));
    }
    columns_ = FloorToInt(span.x) + 1;
    rows_ = FloorToInt(span.z) + 1;
    tiles_.resize(TileCount());
    for (const GroundTriangle& triangle : triangles) {
        VisitTiles(BoundsOf(triangle), [&](int tile) { tiles_[tile].push_back(triangle); });
    }
}

int Ground::RadiusInVoxels() const {
    // At least one, since geometry fills every voxel that it touches.
    return std::max(CeilToInt(settings_.agentRadius / settings_.voxelSize), 1);
}

Vector2Int Ground::PlaceOf(Vector3 point) const {
    const Vector3 place = (point - bounds_.Min()) / TileWidth();
    return {FloorToInt(place.x), FloorToInt(place.z)};
}

Vector3 Ground::Settle(Vector3 point) const {
    if (tiles_.empty()) {
        return point;
    }
    const Vector2Int place = PlaceOf(point);
    const int tile = Clamp(place.y, 0, rows_ - 1) * columns_ + Clamp(place.x, 0, columns_ - 1);
    // Walkable ground has headroom, so whatever is higher than this belongs to another storey.
    const float ceiling = point.y + BakeSettings::kAgentHeight / 2;
    std::optional<float> highest;
    for (const GroundTriangle& triangle : tiles_[tile]) {
        const std::optional<float> height = HeightOn(triangle, point);
        if (height > highest && *height <= ceiling && triangle.IsWalkable()) {
            highest = height;
        }
    }
    return {point.x, highest.value_or(point.y), point.z};
}

} // namespace Engine
