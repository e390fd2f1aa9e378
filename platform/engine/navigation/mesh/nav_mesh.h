#pragma once

#include "engine/navigation/mesh/blocked_box.h"
#include "engine/navigation/mesh/corridor_search.h"
#include "engine/navigation/mesh/link_span.h"

#include <functional>
#include <set>

namespace Engine {

/// One baked mesh. It knows nothing of the scene, and needs nothing of it once it is made.
class NavMesh {
public:
    /// Asked between any two tiles of a bake or of a carve whether to give it up.
    using StopRequest = std::function<bool()>;

    /// Bakes the ground, leaving out `blocked` for good. A stop raises `OperationCancelled`. The mesh keeps
    /// `stop` for its carves.
    NavMesh(Ground ground, std::span<const BlockedBox> blocked, StopRequest stop = {});
    ~NavMesh();

    /// Replaces the carvings and links of the last call. Only tiles near a carving that came or went are
    /// rebuilt. False when a stop left some of them as they were, which the next call rebuilds first.
    bool Reshape(std::span<const BlockedBox> carvings, std::span<const LinkSpan> links);

    MeshProbe& Probe() { return probe_; }
    /// Appends to an empty path, which stays invalid when the target is out of reach.
    void FindPath(const MeshSpot& start, Vector3 target, NavMeshPath& path);

private:
    BlockedBox WithClearance(const BlockedBox& box) const;
    /// False when a stop left tiles in `unbuilt_`.
    bool Carve(std::span<const BlockedBox> carvings);
    void AddCrossings(const LinkSpan& link, std::vector<Crossing>& crossings) const;
    std::vector<MeshSpot> CutCorners(const Corridor& corridor);
    std::vector<MeshSpot> Straighten(const Corridor& corridor);

    Ground ground_;
    std::unique_ptr<dtNavMesh> tiles_;
    MeshProbe probe_;
    CorridorSearch search_;
    /// By tile, the baked boxes and the carvings that reach into it, with their clearance.
    std::vector<std::vector<BlockedBox>> boxes_;
    std::vector<BlockedBox> carvings_;
    /// Tiles whose boxes changed but that a stop left as they were.
    std::set<int> unbuilt_;
    StopRequest stop_;
};

} // namespace Engine
