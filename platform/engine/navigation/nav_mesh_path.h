#pragma once

#include "base/math/vector.h"
#include "engine/scene/object_table.h"

#include <vector>

namespace Engine {

enum class NavMeshPathStatus {
    /// The last corner has the target's very x and z.
    Complete,
    /// The path ends as near to the target as one can get.
    Partial,
    /// An end is not near the mesh. There are no corners.
    Invalid
};

/// Straight legs between corners at the height of the ground. Reusing one saves allocations.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    /// The first is the start, and the only one in a path that leads nowhere else.
    std::vector<Vector3> corners;
    /// The indices of the corners that are reached over a link.
    std::vector<std::size_t> linkExits;

    void Clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
        linkExits.clear();
    }
};

/// Where a search over the mesh ended.
struct NavMeshHit {
    Vector3 position;
    /// From where it began, along the ground plane.
    float distance = 0;
};

} // namespace Engine
