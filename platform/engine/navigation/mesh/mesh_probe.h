#pragma once

#include "engine/navigation/mesh/ground.h"
#include "engine/navigation/nav_mesh_path.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

/// Names a polygon until its tile is rebuilt.
using PolygonId = std::uint32_t;

/// A point on the mesh, at the true height of the ground.
struct MeshSpot {
    PolygonId polygon = 0;
    Vector3 position;
};

/// The distance as seen from above.
inline float LevelDistance(Vector3 a, Vector3 b) {
    return Distance(Vector2{a.x, a.z}, Vector2{b.x, b.z});
}

/// Answers the local questions about a mesh: where a point lies, and how far one gets from there.
class MeshProbe {
public:
    /// How far beside the mesh a point may lie and still count as on it. It covers rounding errors.
    static constexpr float kTolerance = 1e-4F;
    /// How far beside the mesh, and how far above or below it, a point is still brought onto it.
    static constexpr Vector3 kReach{0.5F, 50, 0.5F};

    MeshProbe(const dtNavMesh& mesh, const Ground& ground);
    ~MeshProbe();

    /// The spot straight above or below the point, with its very x and z, or else the nearest within reach.
    /// Absent too for a point that is not finite.
    std::optional<MeshSpot> Locate(Vector3 point) const;
    /// At the polygon's own, rough height.
    Vector3 ClosestPoint(PolygonId polygon, Vector3 point) const;
    MeshSpot ClosestSpot(PolygonId polygon, Vector3 point) const;

    /// Moves towards a finite target until the mesh ends.
    NavMeshHit MoveStraight(const MeshSpot& from, Vector3 target);
    bool CanWalkStraight(const MeshSpot& from, const MeshSpot& to);
    NavMeshHit ClosestEdge(const MeshSpot& from) const;
    bool IsAtEdge(const MeshSpot& spot) const;

    /// The corners of the shortest line through adjoining polygons, both ends included.
    std::vector<MeshSpot> PullString(const MeshSpot& from, const MeshSpot& to,
                                     std::span<const PolygonId> corridor) const;

private:
    struct Trace {
        /// Of the whole way, from 0 to 1.
        float fraction = 0;
        PolygonId lastPolygon = 0;
    };

    std::optional<MeshSpot> Nearest(Vector3 point, Vector3 reach) const;
    NavMeshHit EdgeWithin(const MeshSpot& from, float radius) const;
    Trace TraceLine(const MeshSpot& from, Vector3 target);

    const Ground& ground_;
    std::unique_ptr<dtNavMeshQuery> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<PolygonId> crossed_;
};

} // namespace Engine
