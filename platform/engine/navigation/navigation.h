#pragma once

#include "engine/navigation/nav_mesh_path.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// Queries over the baked meshes, with their obstacles and links. Each runs on the mesh nearest to its first
/// point, and finds nothing when a point is not finite.
///
/// A point counts as near a mesh within half a unit to the side; its height only chooses between storeys.
class Navigation {
public:
    /// The point on the ground straight above or below, or else the nearest one of a mesh nearby.
    static std::optional<Vector3> SamplePosition(Vector3 point);
    /// Returns whether the path is complete or partial.
    static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
    /// Where a straight move over the mesh ends. Links do not count.
    static std::optional<NavMeshHit> MoveStraight(Vector3 from, Vector3 to);
    static std::optional<NavMeshHit> FindClosestEdge(Vector3 point);

    /// Differs from its last value whenever a query may have another answer.
    static std::uint64_t Revision();

    /// Brings the meshes up to date with the obstacles and links. It runs in every frame, which is how it
    /// notices those that were moved by their transform.
    static void Refresh();
    /// An obstacle or link came, went or changed: the next query refreshes first.
    static void NoteShapeChange();
    /// A mesh came or went.
    static void NoteMeshChange();
};

} // namespace Engine
