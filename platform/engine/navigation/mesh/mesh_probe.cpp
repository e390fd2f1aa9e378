#include "engine/navigation/mesh/mesh_probe.h"

#include "base/errors.h"
#include "engine/navigation/mesh/detour.h"

namespace Engine {
namespace {

constexpr int kEdgeSearchNodes = 8192;
constexpr std::size_t kMaxCrossedPolygons = 4096;
/// A trace starts this fraction of the way towards the middle of its polygon.
constexpr float kTraceShift = 0.002F;
/// So a trace that ends this short of a spot has reached it.
constexpr float kTraceSlack = 0.002F;

/// Prefers a polygon straight above or below the point to a nearer one beside it, so that the height of a
/// target need not be right, not even on a slope or at a step.
class NearestPolygon final : public dtPolyQuery {
public:
    NearestPolygon(const MeshProbe& probe, Vector3 point, float reach)
        : probe_(probe), point_(point), reach_(reach) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (const dtPolyRef ref : std::span(refs, count)) {
            const Vector3 closest = probe_.ClosestPoint(ref, point_);
            const float aside = LevelDistance(closest, point_);
            const bool isOver = aside <= MeshProbe::kTolerance;
            const float cost =
                std::fabs(closest.y - point_.y) + 2 * aside + (isOver ? 0 : BakeSettings::kAgentClimb);
            if (aside <= reach_ && cost < leastCost_) {
                leastCost_ = cost;
                found = MeshSpot{ref, isOver ? Vector3{point_.x, closest.y, point_.z} : closest};
            }
        }
    }

    std::optional<MeshSpot> found;

private:
    const MeshProbe& probe_;
    Vector3 point_;
    float reach_;
    float leastCost_ = kInfinity;
};

} // namespace

MeshProbe::MeshProbe(const dtNavMesh& mesh, const Ground& ground)
    : ground_(ground), query_(std::make_unique<dtNavMeshQuery>()), filter_(std::make_unique<dtQueryFilter>()),
      crossed_(kMaxCrossedPolygons) {
    if (dtStatusFailed(query_->init(&mesh, kEdgeSearchNodes))) {
        throw InvalidOperation("cannot allocate a navigation query");
    }
}

MeshProbe::~MeshProbe() = default;

std::optional<MeshSpot> MeshProbe::Locate(Vector3 point) const {
    const Bounds withinReach{ground_.WorldBounds().center, ground_.WorldBounds().extents + kReach};
    if (!withinReach.Contains(point)) { // As for NaN.
        return std::nullopt;
    }
    const std::optional<MeshSpot> underfoot =
        Nearest(point, {kTolerance, BakeSettings::kAgentClimb, kTolerance});
    return underfoot ? underfoot : Nearest(point, kReach);
}

std::optional<MeshSpot> MeshProbe::Nearest(Vector3 point, Vector3 reach) const {
    NearestPolygon nearest(*this, point, reach.x);
    query_->queryPolygons(Floats(point), Floats(reach), filter_.get(), &nearest);
    if (!nearest.found) {
        return std::nullopt;
    }
    return MeshSpot{nearest.found->polygon, ground_.Settle(nearest.found->position)};
}

Vector3 MeshProbe::ClosestPoint(PolygonId polygon, Vector3 point) const {
    Vector3 closest;
    query_->closestPointOnPoly(polygon, Floats(point), Floats(closest), nullptr);
    return closest;
}

MeshSpot MeshProbe::ClosestSpot(PolygonId polygon, Vector3 point) const {
    return {polygon, ground_.Settle(ClosestPoint(polygon, point))};
}

/// Walkers often stand on an edge or a vertex, where rounding decides whether a ray starts at all. So the
/// line is traced a hair further inside.
MeshProbe::Trace MeshProbe::TraceLine(const MeshSpot& from, Vector3 target) {
    Vector3 inside;
    query_->closestPointOnPolyBoundary(from.polygon, Floats(from.position), Floats(inside));
    const Vector3 start =
        Lerp(inside, MeshPolygon(*query_->getAttachedNavMesh(), from.polygon).Center(), kTraceShift);
    const Vector3 end = start + (target - from.position);

    dtRaycastHit hit{};
    hit.path = crossed_.data();
    hit.maxPath = static_cast<int>(crossed_.size());
    query_->raycast(from.polygon, Floats(start), Floats(end), filter_.get(), 0, &hit);
    return {Clamp01(hit.t), hit.pathCount > 0 ? crossed_[hit.pathCount - 1] : from.polygon};
}

NavMeshHit MeshProbe::MoveStraight(const MeshSpot& from, Vector3 target) {
    const Trace trace = TraceLine(from, target);
    Vector3 end = trace.fraction < 1 ? Lerp(from.position, target, trace.fraction) : target;
    end.y = ClosestPoint(trace.lastPolygon, end).y;
    const Vector3 stop = Locate(end).value_or(from).position;
    return {stop, LevelDistance(from.position, stop)};
}

bool MeshProbe::CanWalkStraight(const MeshSpot& from, const MeshSpot& to) {
    const Trace trace = TraceLine(from, to.position);
    if ((1 - trace.fraction) * LevelDistance(from.position, to.position) > kTraceSlack) {
        return false;
    }
    // The line may have ended on another storey.
    return std::fabs(ClosestPoint(trace.lastPolygon, to.position).y - to.position.y) <
           BakeSettings::kAgentHeight / 2;
}

NavMeshHit MeshProbe::ClosestEdge(const MeshSpot& from) const {
    NavMeshHit hit = EdgeWithin(from, ground_.WorldBounds().Size().Magnitude());
    hit.position = ground_.Settle(hit.position);
    return hit;
}

bool MeshProbe::IsAtEdge(const MeshSpot& spot) const {
    return EdgeWithin(spot, ground_.Settings().voxelSize).distance < ground_.Settings().voxelSize / 2;
}

/// Without an edge that near, the distance is the radius.
NavMeshHit MeshProbe::EdgeWithin(const MeshSpot& from, float radius) const {
    NavMeshHit hit{from.position, radius};
    Vector3 normal;
    query_->findDistanceToWall(from.polygon, Floats(from.position), radius, filter_.get(), &hit.distance,
                               Floats(hit.position), Floats(normal));
    return hit;
}

std::vector<MeshSpot> MeshProbe::PullString(const MeshSpot& from, const MeshSpot& to,
                                            std::span<const PolygonId> corridor) const {
    const std::size_t room = corridor.size() + 2;
    std::vector<Vector3> points(room);
    std::vector<dtPolyRef> polygons(room);
    int count = 0;
    query_->findStraightPath(Floats(from.position), Floats(to.position), corridor.data(),
                             static_cast<int>(corridor.size()), Floats(points.front()), nullptr,
                             polygons.data(), &count, static_cast<int>(room));

    // The ends are the caller's own, which Detour may have moved by a rounding error.
    std::vector<MeshSpot> corners{from};
    for (int i = 1; i + 1 < count; ++i) {
        corners.push_back({polygons[i] != 0 ? polygons[i] : to.polygon, ground_.Settle(points[i])});
    }
    corners.push_back(to);
    return corners;
}

} // namespace Engine
