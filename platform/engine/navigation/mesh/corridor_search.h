#pragma once

#include "engine/navigation/mesh/mesh_probe.h"

#include <utility>
#include <vector>

namespace Engine {

/// One way over a link.
struct Crossing {
    MeshSpot entry;
    MeshSpot exit;
};

/// Adjoining polygons, from the one of `from` to the one of `to`.
struct Corridor {
    MeshSpot from;
    MeshSpot to;
    std::vector<PolygonId> polygons;
};

/// A* over the polygons of a mesh and over links. Detour's own search cannot serve, since its links reach no
/// further than the next tile, and our tiles are hardly wider than a doorway.
class CorridorSearch {
public:
    CorridorSearch(const dtNavMesh& mesh, const MeshProbe& probe);

    /// They name polygons, so set them again when tiles have changed.
    void SetCrossings(std::vector<Crossing> crossings);

    /// At least one corridor, with a link between each and the next. The last ends at the goal or, when that
    /// is cut off, as near to it as possible.
    std::vector<Corridor> Find(const MeshSpot& start, const MeshSpot& goal);

private:
    struct Node {
        /// The rest is stale unless this is the number of the running search.
        std::uint64_t search = 0;
        PolygonId parent = 0;
        /// The link that led here, if one did.
        const Crossing* crossing = nullptr;
        Vector3 entry;
        /// From the start to `entry`.
        float cost = 0;
        /// `cost` plus the straight line on to the goal.
        float estimate = 0;
        bool closed = false;
    };

    Node& NodeOf(PolygonId polygon);
    void Offer(PolygonId polygon, Node candidate);
    void Expand(PolygonId polygon);
    MeshSpot NearestReached() const;
    std::vector<Corridor> Retrace(const MeshSpot& start, const MeshSpot& end);

    const dtNavMesh& mesh_;
    const MeshProbe& probe_;
    /// In the order of their entries' polygons.
    std::vector<Crossing> crossings_;
    /// By tile and polygon.
    std::vector<std::vector<Node>> nodes_;
    /// A heap of estimates, least first.
    std::vector<std::pair<float, PolygonId>> open_;
    std::vector<PolygonId> reached_;
    std::uint64_t search_ = 0;
    Vector3 goal_;
};

} // namespace Engine
